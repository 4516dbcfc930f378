# SPDX-FileCopyrightText: 2026 Zandoril developers
# SPDX-License-Identifier: MIT
# The commands README gives; each installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps game-deps dev-deps build game run test check bench sanitize clean

# The Debian packages, by what needs them; each target installs the lists
# it needs, and deps all of them.
GAME_PACKAGES = tools/packages-game
RELEASE_PACKAGES = tools/packages-release
TEST_PACKAGES = tools/packages-tests
DESKTOP_PACKAGES = tools/packages-desktops
CHECK_PACKAGES = tools/packages-checks

deps:
	@tools/install-deps $(GAME_PACKAGES) $(TEST_PACKAGES) $(DESKTOP_PACKAGES) $(CHECK_PACKAGES) $(RELEASE_PACKAGES)

game-deps:
	@tools/install-deps $(GAME_PACKAGES)

dev-deps:
	@tools/install-deps $(GAME_PACKAGES) $(TEST_PACKAGES)

# What a developer builds: the game, the tests and the benchmarks, with
# warnings as errors. A distribution needs none of these switches.
DEV_OPTIONS = -DBUILD_TESTING=ON -DZANDORIL_BENCHMARKS=ON -DZANDORIL_WERROR=ON

build: dev-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(DEV_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS)

# What a player needs: the game alone, in a tree of its own, no test built,
# and no warning of a newer compiler in the way.
GAME_BUILD ?= build-game

game: game-deps
	cmake -S . -B $(GAME_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(GAME_BUILD) -j $(JOBS) --target zandoril

run: game
	$(GAME_BUILD)/zandoril

# Every test: the desktops' and the release checks' packages come in too.
test: build
	@tools/install-deps $(DESKTOP_PACKAGES) $(CHECK_PACKAGES) $(RELEASE_PACKAGES)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The quick loop: every test but those of the labels below, which start the
# real binary on a desktop, play the monkey, install, or take long.
LONG_LABELS = desktop|monkey|install|slow

check: build
	@cd $(BUILD) && status=0 && ctest --output-on-failure -j $(JOBS) -LE '^($(LONG_LABELS))$$' || status=$$?; \
	echo "Left out: $$(ctest -N -L '^($(LONG_LABELS))$$' | sed -n 's/^Total Tests: //p') tests labelled $(LONG_LABELS)."; \
	echo "Run them with 'make test' (everything) or, for one label, 'cd $(BUILD) && ctest -L desktop'."; \
	exit $$status

# One table of every benchmark against its floor; about three minutes.
bench: build
	@sh bench/run $(BUILD)

# Every test under AddressSanitizer, LeakSanitizer and UBSan, the monkey with
# 4 x 25,000 events among them, in a build tree of its own.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sanitize: dev-deps
	@tools/install-deps $(DESKTOP_PACKAGES)
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(DEV_OPTIONS) -DZANDORIL_SANITIZE=ON -DMONKEY_EVENTS=25000
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) -E '^Install\.'

.PHONY: release-deps release install package screenshot
PREFIX ?= /usr/local

# The game alone, as a distribution builds it, in a tree of its own: Qt,
# CMake, g++ and make, no test framework; hardened, and the same bytes from
# any checkout of a commit, built at any time.
RELEASE_BUILD ?= build-release
RELEASE_OPTIONS = -DBUILD_TESTING=OFF -DZANDORIL_RELEASE=ON -DZANDORIL_HARDENING=ON
# The date of the newest release in CHANGELOG stands for the build's time in
# everything made, as Debian takes it from its changelog: the same in a
# clone and in an archive of the sources with no git at hand.
SOURCE_DATE_EPOCH ?= $(shell d=$$(sed -n 's/^[0-9][0-9.]* \([0-9-]*\)$$/\1/p' $(CURDIR)/CHANGELOG | head -n 1) && \
	[ -n "$$d" ] && date -u -d "$$d 00:00:00" +%s)
ifneq ($(SOURCE_DATE_EPOCH),)
release install package: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
endif

release-deps:
	@tools/install-deps $(GAME_PACKAGES) $(RELEASE_PACKAGES)

release: release-deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release $(RELEASE_OPTIONS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

# DESTDIR, when given, is put before PREFIX, as for staged installs.
install: release
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_BUILD) --prefix $(PREFIX)

# The Debian package, $(RELEASE_BUILD)/zandoril_<version>_<arch>.deb. CPack
# gives the archive's members the modes the umask leaves.
package: release
	umask 022 && cmake --build $(RELEASE_BUILD) --target package

# Plays the game under Xvfb and saves docs/playing.png and docs/result.png.
screenshot: build
	cmake --build $(BUILD) --target screenshot

clean:
	rm -rf $(BUILD) $(GAME_BUILD) $(SANITIZE_BUILD) $(RELEASE_BUILD)
