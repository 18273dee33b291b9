# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Each installs what its purpose needs
# first (scripts/install-deps run or test), then configures and builds through the CMake
# workflow preset of the same name (CMakePresets.json). CI (CI=true) builds with warnings as errors.
PRESET ?= $(if $(CI),ci,default)

.PHONY: all check-checkout run build test lint package package-check bench web clean

all: build

check-checkout:
	@scripts/check-checkout

# The program alone, with the player's packages: no tests, no benchmarks. ARGS are its options
# (make run ARGS="--lingua de").
run: check-checkout
	@scripts/install-deps run
	@scripts/workflow run
	@build/run/app/zorbelio $(ARGS)

# Everything, tests and benchmarks included, and the web face, with the test packages.
build: check-checkout
	@scripts/install-deps test
	@scripts/workflow $(PRESET)
	@scripts/workflow web

# The code checks, then every test twice: in the normal build, and with AddressSanitizer and
# UBSan; then the web face's; each run ends with the skipped tests and their reasons.
test: lint
	@scripts/run-tests $(PRESET)
	@echo "make test: the same tests again with AddressSanitizer and UBSan..."
	@scripts/workflow asan
	@scripts/run-tests asan
	@echo "make test: the web face, in WebAssembly and in a real browser..."
	@scripts/run-tests web

# clang-format and clang-tidy over the project's own files; any finding fails.
lint: build
	@scripts/lint build/$(PRESET) build/wasm

# The Debian packages from debian/, zorbelio_<version>_<arch>.deb and its -dbgsym, and the web
# face's zorbelio-web_<version>_all.deb, in build/package (dpkg-buildpackage -us -uc -b, in a
# copy of the tree).
package: check-checkout
	@scripts/install-deps test
	@scripts/build-deb build/package

# Debian's own checks of the package, in a fresh root of a release: build-dep, the source and
# binary packages built by a user, lintian, autopkgtest, reprotest (scripts/package-check);
# run it with `scripts/test-on-debian RELEASE package-check`, which makes that root.
package-check:
	@scripts/package-check

bench: check-checkout
	@scripts/install-deps bench
	@scripts/workflow bench
	@scripts/workflow web
	@bench/run build/bench

# The web face: a static site in build/wasm/site (and build/web, a link to it), served on the
# loopback address.
web: check-checkout
	@scripts/install-deps web
	@scripts/workflow web
	@[ -L build/web ] || rm -rf build/web; ln -sfn wasm/site build/web
	@scripts/serve-web build/web

clean: check-checkout
	rm -rf build
