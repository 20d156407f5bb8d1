# Obtains the text of the IFC 4.3 schema, which is its publisher's and not in this repository.

set(BRISANE_SCHEMA "" CACHE FILEPATH "A copy of IFC4x3_RC1.exp")
set(BRISANE_SCHEMA_URL
    "https://raw.githubusercontent.com/buildingSMART/IFC4.3.x-development/cfacd205b433b45c439ed3f1dacc9f93cd64f390/reference_schemas/IFC4x3_RC1.exp"
    CACHE STRING "Where to download IFC4x3_RC1.exp from when there is no copy")
set(BRISANE_SCHEMA_SHA256 604971acd7b4a53d5b94b050721d64f8e576b1161c573a5cbaa8903f4a274a5d)
cmake_path(SET BRISANE_SHARED_DIR NORMALIZE "${PROJECT_SOURCE_DIR}/../shared")

function(_brisane_stop_for_schema problem)
    message(FATAL_ERROR
        "${problem}\n"
        "Get the schema text from\n"
        "  ${BRISANE_SCHEMA_URL}\n"
        "(its SHA-256 is ${BRISANE_SCHEMA_SHA256}) and point at it with\n"
        "  make build BRISANE_SCHEMA=/path/to/IFC4x3_RC1.exp\n"
        "or with CMake's -DBRISANE_SCHEMA=/path/to/IFC4x3_RC1.exp.")
endfunction()

# Downloads the text as <path>. Only a verified text gets that name, so that a failed attempt does
# not stand in the way of the next.
function(_brisane_download_schema path)
    message(STATUS "Downloading ${BRISANE_SCHEMA_URL}")
    file(DOWNLOAD "${BRISANE_SCHEMA_URL}" "${path}.part" STATUS status TLS_VERIFY ON TIMEOUT 120)
    list(POP_FRONT status code reason)
    if(NOT code EQUAL 0)
        _brisane_stop_for_schema("The schema text could not be downloaded: ${reason}.")
    endif()
    _brisane_verify_schema("${path}.part")
    file(RENAME "${path}.part" "${path}")
endfunction()

function(_brisane_verify_schema path)
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
        _brisane_stop_for_schema("There is no such file: ${path}")
    endif()
    file(SHA256 "${path}" actual)
    if(NOT actual STREQUAL BRISANE_SCHEMA_SHA256)
        _brisane_stop_for_schema("Wrong checksum: the SHA-256 of ${path} is ${actual}.")
    endif()
endfunction()

# Sets <variable> to the absolute path of the verified text, or stops the configuration. The first
# source that is there decides: the BRISANE_SCHEMA setting, ../shared/schema/, a download.
function(brisane_find_schema variable)
    if(BRISANE_SCHEMA)
        cmake_path(ABSOLUTE_PATH BRISANE_SCHEMA BASE_DIRECTORY "${PROJECT_SOURCE_DIR}"
            NORMALIZE OUTPUT_VARIABLE path)
    elseif(EXISTS "${BRISANE_SHARED_DIR}/schema/IFC4x3_RC1.exp")
        set(path "${BRISANE_SHARED_DIR}/schema/IFC4x3_RC1.exp")
    else()
        set(path "${PROJECT_BINARY_DIR}/schema/IFC4x3_RC1.exp")
        if(NOT EXISTS "${path}")
            _brisane_download_schema("${path}")
        endif()
    endif()
    _brisane_verify_schema("${path}")
    message(STATUS "Schema text: ${path}")
    set(${variable} "${path}" PARENT_SCOPE)
endfunction()
