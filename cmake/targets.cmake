# The functions with which each folder declares what it builds.

# Lets <target> and its users include from src/ and from the generated code.
function(brisane_use_include_roots target)
    target_include_directories(${target} PUBLIC
        "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>"
        "$<BUILD_INTERFACE:${BRISANE_GENERATED_DIR}>")
endfunction()

# brisane_add_library(<target> [STATIC] SOURCES <file>... [DEPENDS <target>...])
#
# A shared library, lib/lib<target>.so, unless STATIC; also known as Brisane::<target>. Its users
# get its DEPENDS too.
function(brisane_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC" "" "SOURCES;DEPENDS")
    if(arg_STATIC)
        add_library(${target} STATIC ${arg_SOURCES})
    else()
        add_library(${target} SHARED ${arg_SOURCES})
    endif()
    add_library(Brisane::${target} ALIAS ${target})
    brisane_use_include_roots(${target})
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_link_libraries(${target} PUBLIC ${arg_DEPENDS})
endfunction()

# brisane_add_module(<target> SOURCES <file>... [DEPENDS <target>...])
#
# A loadable module, lib/<target>.hxm. That is its soname as well, so a client may also link it.
function(brisane_add_module target)
    brisane_add_library(${target} ${ARGN})
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".hxm")
endfunction()

# brisane_add_test(<label> [NAME <program>] SOURCES <file>... [DEPENDS <target>...])
#
# A GoogleTest program, tests/<program>, by default <label>_test. CTest runs it as one test, so
# that its cases share one start-up, in a working folder of its own, so that programs can run side
# by side. It may include from tests/, and is told where things are:
#
#   BRISANE_SCHEMA_FILE                 the verified schema text
#   BRISANE_SHARED_DIR                  ../shared, which may be absent
#   BRISANE_BIN_DIR, BRISANE_LIB_DIR    the built programs, libraries and modules
function(brisane_add_test label)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME" "SOURCES;DEPENDS")
    set(program ${label}_test)
    if(arg_NAME)
        set(program ${arg_NAME})
    endif()

    add_executable(${program} ${arg_SOURCES})
    set_target_properties(${program} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
    brisane_use_include_roots(${program})
    target_include_directories(${program} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${program} PRIVATE ${arg_DEPENDS} GTest::gmock_main)
    target_compile_definitions(${program} PRIVATE
        BRISANE_SCHEMA_FILE="${BRISANE_SCHEMA_FILE}"
        BRISANE_SHARED_DIR="${BRISANE_SHARED_DIR}"
        BRISANE_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
        BRISANE_LIB_DIR="${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")

    set(scratch "${PROJECT_BINARY_DIR}/scratch/${program}")
    file(MAKE_DIRECTORY "${scratch}")
    add_test(NAME ${program} COMMAND ${program} --gtest_brief=1 WORKING_DIRECTORY "${scratch}")
    set_tests_properties(${program} PROPERTIES LABELS ${label})
endfunction()
