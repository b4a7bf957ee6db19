# Every target does its own set-up, so a fresh machine needs nothing else.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOOTLINE_WERROR=ON

.PHONY: run test check soak bench setup configure build clean

# Without a display the game plays its demo offscreen; the mini-games demo follows, for a
# player with eight items restored into a fresh data folder.
run: build
	./$(BUILD)/lootline
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  data=$$(mktemp -d) && \
	  ./$(BUILD)/lootline import assets/scripts/demo-minigames.save --data-dir "$$data" && \
	  ./$(BUILD)/lootline --script assets/scripts/demo-minigames.txt --data-dir "$$data"; \
	fi

test: build
	cd $(BUILD) && ctest --output-on-failure --timeout 300 -j$$(nproc)

# Every check the project has: for now the whole suite, the kill test's few dozen kills included.
check: test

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
