# The commands README gives; each installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench clean

deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/zandoril

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 120

bench: build
	$(BUILD)/bench/bench_rules

clean:
	rm -rf $(BUILD)
