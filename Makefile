# The two commands of the README:
#   make run   installs what is missing, builds, and starts the client
#   make test  installs what is missing, builds, and runs every test suite
# `make build` leaves the executable at build/kestrova.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
FRONT_STAMP := front/node_modules/.package-lock.json
E2E_STAMP := e2e/node_modules/.package-lock.json
EXAMROOM_STAMP := examroom/node_modules/.package-lock.json

.PHONY: all deps front build test test-host test-front test-examroom test-system run console bench bench-ipc format \
  format-check tidy clean

all: build

deps:
	@scripts/install-deps.sh

$(FRONT_STAMP): front/package-lock.json
	cd front && npm ci --no-audit --no-fund

$(E2E_STAMP): e2e/package-lock.json
	cd e2e && npm ci --no-audit --no-fund

$(EXAMROOM_STAMP): examroom/package-lock.json
	cd examroom && npm ci --no-audit --no-fund

front: deps $(FRONT_STAMP)
	cd front && npm run build

build: front
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j$(JOBS)

test-host: build
	scripts/timed-stage.sh host ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

# The front end's tests of the local-service clients run the exam room in-process.
test-front: deps $(FRONT_STAMP) $(EXAMROOM_STAMP)
	scripts/timed-stage.sh front sh -c 'cd front && npm run lint && npm run typecheck && npm test && npm run test:browser'

test-examroom: deps $(EXAMROOM_STAMP)
	scripts/timed-stage.sh examroom sh -c 'cd examroom && npm test'

test-system: build $(E2E_STAMP) $(EXAMROOM_STAMP)
	scripts/timed-stage.sh system scripts/run-system-tests.sh $(BUILD_DIR)/kestrova

test: format-check tidy test-host test-front test-examroom test-system

# The client that `make run` builds previews storefront templates on the exam room's stand-in
# storefront; `make build` keeps the front end's own default address.
run: export VITE_MALL_STOREFRONT_URL ?= http://127.0.0.1:48080/mall-storefront
run: build $(EXAMROOM_STAMP)
	scripts/run-client.sh $(BUILD_DIR)/kestrova

# A development aid: the console's pages in a regular browser against the exam room, signed in
# as the administrator (the printed address). Not part of the product.
console: deps $(FRONT_STAMP) $(EXAMROOM_STAMP)
	scripts/run-console.sh

# Benchmarks, never part of `make test`. Each prints a table; the store, start-up, memory and
# payload figures are ratios measured side by side in one run, written as JSON to
# $(BUILD_DIR)/bench/. Those that drive the real host run under Xvfb (bench/README.md).
bench: build $(E2E_STAMP) $(EXAMROOM_STAMP)
	$(BUILD_DIR)/bench/kestrova-bench-store
	node bench/store/store-report.mjs $(BUILD_DIR)
	bench/run-under-x.sh $(BUILD_DIR)/kestrova bench/startup/startup-bench.mjs \
	  bench/memory/memory-bench.mjs bench/payload/payload-bench.mjs
# The exam page's memory: the exam room binds fixed loopback ports, so where permitted it runs
# in a network of its own and a system-test run beside it cannot hold them.
	if unshare -n true 2>/dev/null; then \
	  unshare -n sh -c 'ip link set lo up && exec bench/run-under-x.sh $(BUILD_DIR)/kestrova bench/memory/exam-page-memory.mjs'; \
	else bench/run-under-x.sh $(BUILD_DIR)/kestrova bench/memory/exam-page-memory.mjs; fi
	node bench/exam-page/run.mjs --out $(BUILD_DIR)/bench
	node bench/console/run.mjs --out $(BUILD_DIR)/bench

bench-ipc: build $(E2E_STAMP)
	bench/ipc/run-ipc-bench.sh $(BUILD_DIR)/kestrova

CXX_SOURCES = $(shell find host bench -name '*.cpp' -o -name '*.hpp')

format:
	clang-format -i $(CXX_SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(CXX_SOURCES) && echo "clang-format: clean"

tidy: build
	@find host/src bench -name '*.cpp' | xargs -P$(JOBS) -n4 clang-tidy -p $(BUILD_DIR) --quiet \
	  2>/dev/null && echo "clang-tidy: clean"

clean:
	rm -rf $(BUILD_DIR) front/dist
