# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Each installs what its purpose needs
# first (scripts/install-deps run or test). CI (CI=true) builds with warnings as errors.
PRESET ?= $(if $(CI),ci,default)

.PHONY: all check-checkout run build test lint package bench clean

all: build

check-checkout:
	@scripts/check-checkout

# The program alone, with the player's packages: no tests, no benchmarks.
run: check-checkout
	@scripts/install-deps run
	@cmake --preset run >/dev/null
	@cmake --build --preset run
	@build/run/app/zorbelio

# Everything, tests and benchmarks included, with the test packages.
build: check-checkout
	@scripts/install-deps test
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET)

# The code checks, then every test twice: in the normal build, and with AddressSanitizer and
# UBSan; each run ends with the skipped tests and their reasons.
test: lint
	@scripts/run-tests $(PRESET)
	@echo "make test: the same tests again with AddressSanitizer and UBSan..."
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@scripts/run-tests asan

# clang-format and clang-tidy over the project's own files; any finding fails.
lint: build
	@scripts/lint build/$(PRESET)

# The Debian package, zorbelio_<version>_<arch>.deb, in build/package.
package: check-checkout
	@scripts/install-deps test
	@cmake --preset package >/dev/null
	@cmake --build --preset package
	@cpack --preset package

bench: check-checkout
	@scripts/install-deps bench
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@bench/run build/bench

clean: check-checkout
	rm -rf build
