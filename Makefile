# The two set-up commands: `make run` and `make test`. Both install what is missing first.
# CI (CI=true) builds with warnings as errors.
PRESET ?= $(if $(CI),ci,default)

.PHONY: all deps build run test lint package bench clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET)

run: build
	@build/$(PRESET)/app/zorbelio

# The code checks, then every test twice: in the normal build, and with AddressSanitizer and UBSan.
test: lint
	@ctest --preset $(PRESET)
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

# clang-format and clang-tidy over the project's own files; any finding fails.
lint: build
	@scripts/lint build/$(PRESET)

# The Debian package, zorbelio_<version>_<arch>.deb, in build/package.
package: deps
	@cmake --preset package >/dev/null
	@cmake --build --preset package
	@cpack --preset package

bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@bench/run build/bench

clean:
	rm -rf build
