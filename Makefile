# Every target does its own set-up, so a fresh machine needs nothing else.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOOTLINE_WERROR=ON

.PHONY: run test bench setup configure build clean

run: build
	./$(BUILD)/lootline

test: build
	cd $(BUILD) && ctest --output-on-failure --timeout 300 -j$$(nproc)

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
