# hlp_add_library(<name> SOURCES <files...> LIBS <targets...>)
# One static library per subsystem folder; its headers are included as "<folder>/<file>.h".
function(hlp_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
endfunction()

# hlp_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI])
# A GoogleTest program registered with CTest. GUI tests get a QApplication (offscreen)
# from the shared main; the others a QCoreApplication.
function(hlp_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE hlp_test_main_gui)
    else()
        target_link_libraries(${name} PRIVATE hlp_test_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest Qt6::Test)
    target_compile_definitions(${name} PRIVATE
        HLP_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        HLP_PROGRAM_FOLDER="${HLP_PROGRAM_FOLDER}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1;QT_ENABLE_HIGHDPI_SCALING=0;LC_ALL=C.UTF-8"
        TIMEOUT 300)
endfunction()
