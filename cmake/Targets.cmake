include(GoogleTest)

# Sets `sources` to every source file below the given folders.
macro(tarnwick_sources)
    set(patterns ${ARGN})
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
endmacro()

# One layer of src/: every source below the current folder. Headers are included by their path from src/.
function(tarnwick_layer name kind)
    tarnwick_sources(${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} ${kind} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A test program: tarnwick_tests(name FOLDERS folder... LINK library...).
function(tarnwick_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
    tarnwick_sources(${ARG_FOLDERS})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()
