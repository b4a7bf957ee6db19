# Every target does its own set-up, so a fresh machine needs nothing else.
BUILD ?= build
WEB_BUILD ?= build-web
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOOTLINE_WERROR=ON
# The browser build joins the tests once scripts/setup-web has set it up (CI does).
WEB_READY := $(shell bash scripts/setup-web --check >/dev/null 2>&1 && echo yes)
# Debian's emcc under a node of another origin finds its modules there.
export NODE_PATH := /usr/share/nodejs

.PHONY: run test check sanitize fuzz format soak bench images setup configure build web web-dist clean \
	install package install-check setup-packaging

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

# What CI runs (.ci/run): the suite (with the kill test's few dozen kills), then the suite and
# the demo under AddressSanitizer and UndefinedBehaviorSanitizer, the installed game and the
# package, every fuzz target for 30 s, and the format check. `make test` stays the quick
# everyday check.
check: test sanitize install-check package
	$(MAKE) fuzz FUZZ_SECONDS=30
	scripts/check-format

# The game under PREFIX (the configured /usr/local when not given), or staged under DESTDIR:
# make install PREFIX=$$HOME/.local, make install DESTDIR=/tmp/stage PREFIX=/usr. Stripped:
# a player needs no debugging data.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --strip $(if $(PREFIX),--prefix "$(PREFIX)")

# The Debian package in $(BUILD)/package/, its dependencies read from the binaries, checked
# by lintian. The configuration runs again so that the package takes the version of now.
package: setup-packaging build
	rm -f $(BUILD)/package/lootline_*.deb
	cmake $(BUILD) >/dev/null
	cd $(BUILD) && cpack
	lintian --fail-on error $(BUILD)/package/lootline_*.deb

# The game installed into a temporary prefix and played from there: its demo, its tools, the
# desktop files it brings, and nothing that reaches back into this tree.
install-check: setup-packaging build
	tests/install/check-install $(BUILD)

setup-packaging:
	bash scripts/setup --packaging

# The suppressions reach the demo here and the tests through CMake.
sanitize: export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0
sanitize: export UBSAN_OPTIONS = print_stacktrace=1
sanitize: setup
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja $(CMAKE_FLAGS) -DLOOTLINE_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure --timeout 600 -j$$(nproc)
	dir=$$(mktemp -d) && env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
		./$(SANITIZE_BUILD)/lootline --data-dir $$dir/data --screenshot-dir $$dir/shots && rm -rf $$dir

# Every fuzz target for FUZZ_SECONDS, side by side: make fuzz FUZZ_SECONDS=600
fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
		-DLOOTLINE_FUZZ=ON
	cmake --build $(FUZZ_BUILD)
	scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

format: setup
	scripts/check-format

# The kill test at length: thousands of kills instead of the few dozen of every test run.
soak: build
	cd $(BUILD) && LOOTLINE_KILLS=$${LOOTLINE_KILLS:-3000} ./lootline_tests --gtest_filter='KillTest.*'

bench: build
	./$(BUILD)/lootline_bench

# The pictures the game draws of itself, in docs/images and the house advert's, drawn anew by
# their scripts offscreen (scripts/make-images lists them); the CommittedImages test fails
# when one is out of date.
images: build
	scripts/make-images $(BUILD)/lootline

setup:
	bash scripts/setup

configure: setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DLOOTLINE_WEB_TESTS=$(if $(WEB_READY),ON,OFF) \
	  -DLOOTLINE_WEB_BUILD=$(abspath $(WEB_BUILD))

build: configure
	cmake --build $(BUILD)

# The game for the browser in $(WEB_BUILD)/dist/: scripts/serve-web serves it. Compiled for
# size, as its libraries are: a first visit downloads every byte before the first frame, and
# the openings still run at the display's rate.
# A new prefix (the libraries built anew) needs a fresh configuration, not the old paths.
web:
	prefix="$$(bash scripts/setup-web)" && \
	  if [ "$$(cat $(WEB_BUILD)/libraries 2>/dev/null)" != "$$prefix" ]; then rm -f $(WEB_BUILD)/CMakeCache.txt; fi && \
	  emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DLOOTLINE_WERROR=ON \
	    -DCMAKE_FIND_ROOT_PATH="$$prefix" -DCMAKE_PREFIX_PATH="$$prefix" >/dev/null && \
	  echo "$$prefix" > $(WEB_BUILD)/libraries
	cmake --build $(WEB_BUILD)

# The same folder for any static host, and a zip of it; its SERVING.md gives the server's settings.
web-dist: web
	rm -f $(WEB_BUILD)/lootline-web.zip
	cd $(WEB_BUILD)/dist && zip -qr ../lootline-web.zip .
	@echo "$(WEB_BUILD)/dist/ and $(WEB_BUILD)/lootline-web.zip: see $(WEB_BUILD)/dist/SERVING.md"

clean:
	rm -rf $(BUILD) $(WEB_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
