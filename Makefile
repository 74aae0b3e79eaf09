# Set-up in two commands:  make run   |   make test
BUILD      ?= build
DEMO_KENNWORT ?= demo
CMAKE_ARGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build db db-neu run test bench server server-stop clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

# Builds the demo database unless one is there already (your data is never overwritten).
db: build
	@scripts/demo-db.sh $(BUILD) "$(DEMO_KENNWORT)"

# Replaces the demo database with a fresh one.
db-neu: build
	@rm -f $(BUILD)/DB/Daten.mdb
	@scripts/demo-db.sh $(BUILD) "$(DEMO_KENNWORT)"

run: db
	@scripts/start.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# A throwaway local PostgreSQL with the demo data set for trying the shared
# mode; the last line printed is the connection text for the link window.
server: build
	@scripts/server.sh $(BUILD) "$(DEMO_KENNWORT)"

server-stop:
	@scripts/pg-server.sh stop $(BUILD)/pg

bench: build
	@scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
