# The front door. The build itself is CMake's: see CMakePresets.json.
#
#   make build          build everything, optimised, into build/
#   make test           build, then run the tests; LABEL=express runs one folder's
#   make sanitize       the same under the address and undefined-behaviour sanitizers
#   make format         format the sources; check-format only reports
#   make clean          remove what the targets above have built
#
# PRESET=thread uses the thread sanitizer. BRISANE_SCHEMA=<path> names a copy of the schema text.

PRESET ?= release
JOBS ?= $(shell nproc)
CLANG_FORMAT ?= clang-format-14

SETTINGS = $(if $(BRISANE_SCHEMA),-DBRISANE_SCHEMA="$(BRISANE_SCHEMA)") \
           $(if $(BRISANE_SCHEMA_URL),-DBRISANE_SCHEMA_URL="$(BRISANE_SCHEMA_URL)")
SOURCES = $(shell find $(wildcard src tests bench fuzz examples) -name '*.h' -o -name '*.cpp')

.PHONY: build test sanitize format check-format clean packages

build: packages
	cmake --preset $(PRESET) $(strip $(SETTINGS))
	cmake --build --preset $(PRESET) --parallel $(JOBS)

test: build
	ctest --preset $(PRESET) --parallel $(JOBS) $(if $(LABEL),--label-regex '^$(LABEL)$$')

sanitize:
	@$(MAKE) --no-print-directory test PRESET=sanitize

format: packages
	@$(CLANG_FORMAT) -i $(SOURCES)

check-format: packages
	@$(CLANG_FORMAT) --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-sanitize build-thread

packages:
	@scripts/install_packages.sh
