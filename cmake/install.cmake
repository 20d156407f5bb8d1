# `cmake --install`: a tree that can be moved, with a package for find_package(Brisane). The modules
# lie beside the libraries, which is where KyHost looks for them.

include(CMakePackageConfigHelpers)

set(package_folder lib/cmake/Brisane)
set(include_folder include/Brisane)

install(
    TARGETS
        QB_Alloc QB_Root sdai Umbrane Lanternet KyHost
        QB_Ge QB_Br QB_BrepBuilder Faskel
        Brisane Shellwright
    EXPORT BrisaneTargets
    LIBRARY DESTINATION lib
    INCLUDES DESTINATION ${include_folder})
install(TARGETS kyhost RUNTIME DESTINATION bin)

# Headers that only the libraries' own sources include.
set(private_headers
    "alloc/pools"
    "faskel/(instance_reader|rebuild)"
    "sdai/model/stub_table"
    "sdai/step/(code_pages|decimal|excerpt|piece_size|replacement_file|string_encoding|stub_index)"
    "shellwright/adaptor/(as_nurb|topology_reader)"
    "brisane/entities/getters"
    "brisane/module/schema_lists"
    "brisane/properties/entity_members")
list(JOIN private_headers "|" private_headers)

install(
    DIRECTORY src/host src/brisane src/shellwright "${BRISANE_GENERATED_DIR}/"
    DESTINATION ${include_folder}
    FILES_MATCHING PATTERN "*.h"
    REGEX "/(${private_headers})\\.h$" EXCLUDE
    REGEX "/brisane/(attributes|instances|runtime|step)$" EXCLUDE)

install(EXPORT BrisaneTargets
    FILE BrisaneConfig.cmake
    NAMESPACE Brisane::
    DESTINATION ${package_folder})
write_basic_package_version_file(BrisaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/BrisaneConfigVersion.cmake" DESTINATION ${package_folder})
