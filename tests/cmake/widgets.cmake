# The Qt window, driven offscreen: the binding, the gauge, the window and its errors.
if(TARGET torvel_qt)
  # Network: the fake peers of the network tests, written with Qt's own sockets.
  find_package(Qt6 REQUIRED COMPONENTS Test Network)
  file(GLOB widget_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/widgets/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/widgets/*.h)
  add_executable(torvel_widget_tests ${widget_tests})
  set_target_properties(torvel_widget_tests PROPERTIES AUTOMOC ON)
  target_link_libraries(torvel_widget_tests PRIVATE torvel_program torvel_command_line Qt6::Test Qt6::Network
                        GTest::gtest)
  target_include_directories(torvel_widget_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # The heavy headers that nearly every file of the group includes, parsed once.
  target_precompile_headers(torvel_widget_tests PRIVATE <gtest/gtest.h> <QApplication> <QDir> <QGroupBox>
                            <QHelpEvent> <QImage> <QLabel> <QLineEdit> <QPushButton> <QRadioButton> <QStyle>
                            <QStyleOptionButton> <QTest> <QTimer> <QToolTip> <set> <string> <vector>)
  target_compile_options(torvel_widget_tests PRIVATE ${QUILLOR_TEST_COMPILE_OPTIONS})
  # Screenshots of every screen the tests visit, for a person to look at.
  target_compile_definitions(torvel_widget_tests PRIVATE
                             TORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
  gtest_discover_tests(torvel_widget_tests DISCOVERY_MODE PRE_TEST TEST_FILTER "-HighDpi.*:WideScreen.*")
  # The window at a device pixel ratio of 2 (the tests skip themselves at 1).
  add_test(NAME widgets.high_dpi COMMAND torvel_widget_tests --gtest_filter=HighDpi.*)
  set_tests_properties(widgets.high_dpi PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=2;QT_QPA_PLATFORM=offscreen")
  # The window on a 1280-wide screen, where a long hint reaches the screen's edge.
  add_test(NAME widgets.wide_screen COMMAND torvel_widget_tests --gtest_filter=WideScreen.*)
  set_tests_properties(widgets.wide_screen PROPERTIES ENVIRONMENT
                       "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/widgets/data/screen_1280.json")
endif()
# The recorded games are checked by the runner.
if(TARGET torvel_widget_tests AND TARGET torvel_script)
  target_link_libraries(torvel_widget_tests PRIVATE torvel_script torvel_command_line)
endif()
