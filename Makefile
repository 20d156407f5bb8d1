# The front door. The build itself is CMake's: see CMakePresets.json.
#
#   make demo           write a small model through both modules, and show what is in it
#   make build          build everything, optimised, into build/
#   make test           build, then run the tests; LABEL=express runs one folder's
#   make sanitize       the same under the address and undefined-behaviour sanitizers
#   make bench          measure speed and memory; MODELS="a.ifc b.ifc" measures those files
#   make install        into PREFIX, by default /usr/local
#   make tidy           build with clang, and run clang-tidy on the hand-written code
#   make thread         build and run the test of threads under the thread sanitizer
#   make fuzz           run the fuzzers for FUZZ_SECONDS; what they find goes to build-fuzz/fuzz/
#   make format         format the sources; check-format only reports
#   make clean          remove what the targets above have built
#
# PRESET=thread uses the thread sanitizer. BRISANE_SCHEMA=<path> names a copy of the schema text.

PRESET ?= release
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 1200
CLANG_FORMAT ?= clang-format-14

SETTINGS = $(if $(BRISANE_SCHEMA),-DBRISANE_SCHEMA="$(BRISANE_SCHEMA)") \
           $(if $(BRISANE_SCHEMA_URL),-DBRISANE_SCHEMA_URL="$(BRISANE_SCHEMA_URL)")
BUILD = cmake --build --preset $(PRESET) --parallel $(JOBS)
SOURCES = $(shell find $(wildcard src tests bench fuzz examples) -name '*.h' -o -name '*.cpp')

.PHONY: configure demo bench install tidy build test sanitize thread fuzz format check-format clean packages

build: configure
	$(BUILD)

configure: packages
	cmake --preset $(PRESET) $(strip $(SETTINGS))

demo: configure
	$(BUILD) --target kyhost write_solids
	@scripts/demo.sh build

bench: configure
	@scripts/install_packages.sh time
	$(BUILD) --target kyhost access_bench brep_bench
	$(if $(MODELS),,build/bin/access_bench && build/bin/brep_bench)
	JOBS=$(JOBS) python3 -B bench/files.py build $(MODELS)

install: configure
	$(BUILD) --target kyhost
	cmake --install build --prefix "$(PREFIX)"

tidy:
	@scripts/install_packages.sh clang-16 clang-tidy-16
	@$(MAKE) --no-print-directory build PRESET=clang
	run-clang-tidy-16 -quiet -p build-clang -j $(JOBS) '^$(CURDIR)/(src|examples)/'

test: build
	ctest --preset $(PRESET) --parallel $(JOBS) $(if $(LABEL),--label-regex '^$(LABEL)$$')

sanitize:
	@$(MAKE) --no-print-directory test PRESET=sanitize

thread: packages
	cmake --preset thread $(strip $(SETTINGS))
	cmake --build --preset thread --parallel $(JOBS) --target threads_test
	ctest --preset thread --tests-regex '^threads_test$$'

fuzz:
	@scripts/install_packages.sh clang-16 libclang-rt-16-dev llvm-16
	cmake --preset fuzz -DBRISANE_FUZZ_SECONDS=$(FUZZ_SECONDS) $(strip $(SETTINGS))
	cmake --build --preset fuzz --parallel $(JOBS) --target fuzz_express fuzz_model

format: packages
	@$(CLANG_FORMAT) -i $(SOURCES)

check-format: packages
	@$(CLANG_FORMAT) --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-clang build-sanitize build-thread build-fuzz

packages:
	@scripts/install_packages.sh
