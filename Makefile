# Every target does its own set-up, so a fresh machine needs nothing else.
BUILD ?= build
WEB_BUILD ?= build-web
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOOTLINE_WERROR=ON
# The browser build joins the tests once scripts/setup-web has set it up (CI does).
WEB_READY := $(shell bash scripts/setup-web --check >/dev/null 2>&1 && echo yes)
# Debian's emcc under a node of another origin finds its modules there.
export NODE_PATH := /usr/share/nodejs

.PHONY: run test bench setup configure build web clean

# Without a display the game plays its demo offscreen; the mini-games demo follows, for a
# player with eight items restored into a fresh data folder.
run: build
	./$(BUILD)/lootline
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  data=$$(mktemp -d) && \
	  ./$(BUILD)/lootline import assets/scripts/demo-minigames.save --data-dir "$$data" && \
	  ./$(BUILD)/lootline --script assets/scripts/demo-minigames.txt --data-dir "$$data"; \
	fi

test: build $(if $(WEB_READY),web)
	cd $(BUILD) && ctest --output-on-failure --timeout 300 -j$$(nproc)

bench: build
	./$(BUILD)/lootline_bench

setup:
	bash scripts/setup

configure: setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DLOOTLINE_WEB_TESTS=$(if $(WEB_READY),ON,OFF) \
	  -DLOOTLINE_WEB_BUILD=$(abspath $(WEB_BUILD))

build: configure
	cmake --build $(BUILD)

# The game for the browser in $(WEB_BUILD)/: serve that folder and open index.html.
# A new prefix (the libraries built anew) needs a fresh configuration, not the old paths.
web:
	prefix="$$(bash scripts/setup-web)" && \
	  if [ "$$(cat $(WEB_BUILD)/libraries 2>/dev/null)" != "$$prefix" ]; then rm -f $(WEB_BUILD)/CMakeCache.txt; fi && \
	  emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLOOTLINE_WERROR=ON \
	    -DCMAKE_FIND_ROOT_PATH="$$prefix" -DCMAKE_PREFIX_PATH="$$prefix" >/dev/null && \
	  echo "$$prefix" > $(WEB_BUILD)/libraries
	cmake --build $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
