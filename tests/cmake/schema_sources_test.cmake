# Configures a project that only looks for the schema text, with each source in turn.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
file(WRITE "${SCRATCH}/wrong.exp" "SCHEMA wrong;")
file(WRITE "${SCRATCH}/project/CMakeLists.txt" "
    cmake_minimum_required(VERSION 3.25)
    project(Probe NONE)
    include(\"${MODULE}\")
    brisane_find_schema(path)")

# Configuring with these two settings must have this outcome (succeeds, fails) and say this.
function(expect setting url outcome pattern)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${SCRATCH}/project" -B "${SCRATCH}/build"
            "-DBRISANE_SCHEMA=${setting}" "-DBRISANE_SCHEMA_URL=file://${url}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    set(actual fails)
    if(status EQUAL 0)
        set(actual succeeds)
    endif()
    if(NOT actual STREQUAL outcome OR NOT output MATCHES "${pattern}")
        message(SEND_ERROR "Expected: ${outcome} with '${pattern}'. It ${actual} with: ${output}")
    endif()
endfunction()

set(absent "${SCRATCH}/absent.exp")
set(wrong "${SCRATCH}/wrong.exp")
set(advice "Get the schema text from file://.* make build BRISANE_SCHEMA=")

# A failed download leaves nothing in the way, and a good one is kept.
expect("" "${absent}" fails "could not be downloaded.*${advice}")
expect("" "${wrong}" fails "Wrong checksum.*${advice}")
expect("" "${GOOD}" succeeds "Schema text: .*/build/schema/IFC4x3_RC1.exp")
expect("" "${absent}" succeeds "Schema text: .*/build/schema/IFC4x3_RC1.exp")

# The shared folder comes before the download, and is verified too.
configure_file("${wrong}" "${SCRATCH}/shared/schema/IFC4x3_RC1.exp" COPYONLY)
expect("" "${GOOD}" fails "Wrong checksum.*/shared/schema/")

# The setting comes before both, and a bad one is not passed over.
configure_file("${GOOD}" "${SCRATCH}/mine.exp" COPYONLY)
expect("${SCRATCH}/mine.exp" "${absent}" succeeds "Schema text: .*/mine.exp")
expect("${wrong}" "${GOOD}" fails "Wrong checksum.*/wrong.exp.*${advice}")
expect("${absent}" "${GOOD}" fails "no such file.*${advice}")
