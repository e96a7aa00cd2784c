# talvira_qt_test(NAME source...): a Qt Test program linked with the whole
# library, run headless by CTest.
function(talvira_qt_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,talvira_lib>" Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96"
    TIMEOUT 600)
endfunction()
