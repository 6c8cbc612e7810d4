# make demo: installs, builds, creates the demo database and prints the IPI book of 2025 to a PDF.
# make test: installs, builds with the sanitizers and runs every test through CTest.
# make bench: installs, builds and measures the books at scale (not part of make test).
BUILD     ?= build
TESTBUILD ?= build-test
JOBS      ?= $(shell nproc 2>/dev/null || echo 4)
DEMO_PDF  ?= $(BUILD)/demo/apuracao-ipi.pdf

.PHONY: all deps build demo test bench clean

all: build

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNRW_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	mkdir -p $(BUILD)/demo
	$(BUILD)/bin/nrwhost demo-db $(BUILD)/demo/demo.db
	$(BUILD)/bin/nrwhost run frIpiLedger --db $(BUILD)/demo/demo.db --empresa 1 --estab 1 \
	  -p pDataInicial=01/01/2025 -p pDataFinal=31/12/2025 -p ReportFor=1 -p pImprimirTermos=1 \
	  -o $(DEMO_PDF)

test: deps
	cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNRW_SANITIZE=ON -DNRW_TESTS=ON
	cmake --build $(TESTBUILD) -j $(JOBS)
	ctest --test-dir $(TESTBUILD) --output-on-failure -j $(JOBS)

# The books at 10 k, 100 k and 1 M documents against their floors (the
# databases are made once, in $(BUILD)/bench-dados).
bench: build
	$(BUILD)/bin/nrwbench --pasta $(BUILD)/bench-dados --host $(BUILD)/bin/nrwhost $(BENCHFLAGS)

clean:
	rm -rf $(BUILD) $(TESTBUILD)
