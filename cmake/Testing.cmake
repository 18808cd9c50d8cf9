# add_game_test(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest program registered with CTest; every test gets a timeout and
# runs with Qt's offscreen platform and SDL's dummy audio driver, so a plain
# ctest needs nothing exported.
function(add_game_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 60)
  # The environment is set on the tests once ctest has found them: a list
  # handed through gtest_discover_tests' PROPERTIES is split at its
  # semicolons on the way, and only the first variable would arrive.
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(CONFIGURE OUTPUT ${script} @ONLY CONTENT [[
if(@name@_TESTS)
  set_tests_properties(${@name@_TESTS} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy")
endif()
]])
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
