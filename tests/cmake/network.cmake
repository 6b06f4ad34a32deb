# The real program as a network host, without a display, on loopback.
if(TARGET quillor-torvel)
  add_test(NAME network.host_hygiene
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../network/host_hygiene.sh $<TARGET_FILE:quillor-torvel>)
endif()
