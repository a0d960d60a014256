# make run   builds the programs alone (Release, without the tests and
#            GoogleTest) and runs them on the sample decks in examples/,
#            each in out/ as its working directory; it replaces only its
#            own files there (examples/run.sh names them).
# make test  builds and runs every test, in a plain build and in an
#            AddressSanitizer + UndefinedBehaviorSanitizer build, both with
#            warnings as errors.
# make bench times co2flood on decks of many copies of a one-dimensional case,
#            and on a five-layer case at print levels 10 and 0 against a copy
#            of its report (needs python3).

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
RELEASE := build/release
CHECK := build/check
SANITIZE := build/sanitize

.PHONY: all run test test-plain test-sanitize bench clean

all:
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DEOR_TESTS=OFF
	cmake --build $(RELEASE) -j $(JOBS)

run: all
	@sh examples/run.sh $(RELEASE)

test: test-plain test-sanitize

bench: all
	@sh tests/bench/bench_1d.sh $(RELEASE)
	@python3 tests/bench/bench_layers.py $(RELEASE)

test-plain:
	cmake -S . -B $(CHECK) -DCMAKE_BUILD_TYPE=Release -DEOR_TESTS=ON -DEOR_WERROR=ON
	cmake --build $(CHECK) -j $(JOBS)
	cd $(CHECK) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DEOR_SANITIZE=ON -DEOR_TESTS=ON -DEOR_WERROR=ON
	cmake --build $(SANITIZE) -j $(JOBS)
	cd $(SANITIZE) && ctest --output-on-failure -j $(JOBS)

# The build folders, and in out/ only the files that make run writes.
clean:
	rm -rf build
	@sh examples/run.sh --clean
