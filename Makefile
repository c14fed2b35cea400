# Each target installs the Debian packages that it needs and that are missing.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')

.PHONY: play test fuzz sounds sheets configure format check-format tidy

# One line of progress; the whole build's log is $(BUILD)/build.log.
play: configure
	@tools/build-quietly $(BUILD) $(JOBS) nubba
	$(BUILD)/bin/nubba $(FLAGS)

test: configure
	@tools/install-packages test
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# Builds the fuzz targets with clang and runs each for SECONDS, FUZZ_JOBS at a time: `make fuzz SECONDS=600`.
# TARGETS="prefs texts" keeps to those; the names are those of tests/fuzz/seeds. SEED=N repeats one search.
SECONDS ?= 60
SEED ?= 0
FUZZ_JOBS ?= 3
TARGETS ?=
fuzz:
	@tools/install-packages build fuzz
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target fuzzers
	FUZZ_SEED=$(SEED) tests/fuzz/run build/fuzz $(SECONDS) $(FUZZ_JOBS) $(TARGETS)

# ONLY=content/flight keeps to one folder.
sounds:
	@tools/install-packages sounds
	@python3 -B tools/sounds --jobs $(JOBS) $(FLAGS) $(ONLY)

# Debian's python3, which has the picture library of the "sheets" packages.
sheets: configure
	@tools/install-packages sheets
	cmake --build $(BUILD) -j $(JOBS) --target playtest
	/usr/bin/python3 -B tools/playtest/contact-sheets build/sheets --playtest $(BUILD)/bin/playtest $(FLAGS)

configure:
	@tools/install-packages build
	@test -f $(BUILD)/build.ninja || { echo "Configuring $(BUILD); the log is $(BUILD)/configure.log"; mkdir -p $(BUILD) && \
	  cmake --preset $(PRESET) > $(BUILD)/configure.log 2>&1 || { cat $(BUILD)/configure.log; exit 1; }; }

format:
	@tools/install-packages format
	@clang-format -i $(SOURCES)

check-format:
	@tools/install-packages format
	@clang-format --dry-run --Werror $(SOURCES)

# Version 16, as the fuzz build's compiler: 14 cannot read the standard library's ranges that GCC 12 ships.
# The tests as well, where clang finds includes that GCC's own headers happen to supply; not the build's generated files.
tidy: configure
	@tools/install-packages tidy
	cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	run-clang-tidy-16 -quiet -j $(JOBS) -p build/tidy -extra-arg=-Wno-error '^$(CURDIR)/(src|tools|tests)/'
