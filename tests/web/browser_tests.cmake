# The web page in headless Chromium (tests/web/game_test.js), for the web preset:
# each case a test, skipped (77) where Node, its modules (npm ci in tests/web) or
# Chromium are missing.
set(browser_cases menu two_players computer hard journal resume phone offline no_wasm loading kept storage_full)
foreach(case IN LISTS browser_cases)
  add_test(NAME browser.${case}
           COMMAND sh -c "command -v node >/dev/null 2>&1 || { echo 'SKIPPED: no node'; exit 77; }; exec node \"$0\" \"$@\""
                   ${CMAKE_CURRENT_LIST_DIR}/game_test.js ${case} ${CMAKE_BINARY_DIR}/site
                   $<TARGET_FILE:quillor-torvel-script>)
  set_tests_properties(browser.${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RESOURCE_LOCK chromium)
endforeach()

# The site's server (web/serve.js, scripts/web --serve): its encodings and headers, under Node alone.
add_test(NAME web.serve
         COMMAND sh -c "command -v node >/dev/null 2>&1 || { echo 'SKIPPED: no node'; exit 77; }; exec node \"$0\" \"$@\""
                 ${CMAKE_CURRENT_LIST_DIR}/serve_test.js ${CMAKE_BINARY_DIR}/site)
set_tests_properties(web.serve PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)

# The page played blind: keys only, deciding from the accessibility tree and the live region.
add_test(NAME browser.access
         COMMAND sh -c "command -v node >/dev/null 2>&1 || { echo 'SKIPPED: no node'; exit 77; }; exec node \"$0\" \"$@\""
                 ${CMAKE_CURRENT_LIST_DIR}/access_test.js ${CMAKE_BINARY_DIR}/site)
set_tests_properties(browser.access PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 RESOURCE_LOCK chromium)
