# Each target installs the Debian packages that it needs and that are missing.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')

.PHONY: play test sounds configure format check-format tidy

play: configure
	cmake --build $(BUILD) -j $(JOBS) --target nubba
	$(BUILD)/bin/nubba $(FLAGS)

test: configure
	@tools/install-packages test
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# ONLY=content/flight keeps to one folder.
sounds:
	@tools/install-packages sounds
	@python3 -B tools/sounds --jobs $(JOBS) $(FLAGS) $(ONLY)

configure:
	@tools/install-packages build
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

format:
	@tools/install-packages format
	@clang-format -i $(SOURCES)

check-format:
	@tools/install-packages format
	@clang-format --dry-run --Werror $(SOURCES)

tidy: configure
	@tools/install-packages tidy
	cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	run-clang-tidy -quiet -j $(JOBS) -p build/tidy -extra-arg=-Wno-error '/(src|tools)/'
