# Every target does its own set-up, so a fresh machine needs nothing else.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOOTLINE_WERROR=ON

.PHONY: run test soak bench setup configure build clean

run: build
	./$(BUILD)/lootline

test: build
	cd $(BUILD) && ctest --output-on-failure --timeout 300 -j$$(nproc)

# The kill test at length: thousands of kills instead of the few dozen of every test run.
soak: build
	cd $(BUILD) && LOOTLINE_KILLS=$${LOOTLINE_KILLS:-3000} ./lootline_tests --gtest_filter='KillTest.*'

bench: build
	./$(BUILD)/lootline_bench

setup:
	bash scripts/setup

configure: setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

clean:
	rm -rf $(BUILD)
