# Single entry point: make play, make test, make bench.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
CMAKE ?= cmake

.PHONY: setup configure build play install package test test-fast test-asan bench fuzz web test-web clean

setup:
	@bash scripts/setup

configure: setup
	@$(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@$(CMAKE) --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/pippath $(ARGS)

# Installs the game, its data, desktop entry, icons, metainfo and manual page under PREFIX.
PREFIX ?= /usr/local
install: build
	$(CMAKE) --install $(BUILD) --prefix $(PREFIX) --strip

# The Debian package (CPack), into $(BUILD)/package/.
package: build
	cd $(BUILD) && cpack -G DEB -B package

# Every test, then the same tests built with address and undefined-behaviour sanitizers, then
# the browser build and its tests in headless Chromium.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory test-web

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: setup
	@$(CMAKE) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPIPPATH_SANITIZE=ON >/dev/null
	@$(CMAKE) --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: setup
	@$(CMAKE) -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPIPPATH_TESTS=OFF >/dev/null
	@$(CMAKE) --build $(BENCH_BUILD) -j $(JOBS) --target pippath_bench
	./$(BENCH_BUILD)/bench/pippath_bench $(ARGS)

# The browser build (emscripten, into build-web/) and its tests in headless Chromium. Both scripts
# install what they need (emscripten, chromium, playwright-core from the lockfile) themselves.
web: setup
	@bash web/build.sh

test-web: web
	@bash web/test.sh

# Opt-in: the libFuzzer targets of tests/fuzz (stored data, configuration, levels), built with
# clang from the same CMake libraries as the game (PIPPATH_FUZZ). Each target runs FUZZ_SECONDS
# on its own corpus under $(FUZZ_BUILD)/corpus/<target>, seeded from tests/fuzz/corpus and assets/.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 180
FUZZ_TARGETS ?= persistence_fuzz config_fuzz level_fuzz
fuzz: setup
	@command -v clang++ >/dev/null || { echo "fuzz: clang++ is needed (apt-get install clang libclang-rt-14-dev)"; exit 1; }
	@CC=clang CXX=clang++ $(CMAKE) -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPPATH_FUZZ=ON \
	  -DPIPPATH_TESTS=OFF -DPIPPATH_BENCH=OFF >/dev/null
	@$(CMAKE) --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	bash tests/fuzz/seed.sh $(FUZZ_BUILD)/corpus
	cd $(FUZZ_BUILD) && for target in $(FUZZ_TARGETS); do \
	  ./tests/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 corpus/$$target || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) build-web
