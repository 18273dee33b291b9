// SPDX-License-Identifier: GPL-3.0-or-later
// Engine micro-benchmarks: one symbol, one deal, one whole turn against a port that does nothing.
#include <benchmark/benchmark.h>

#include "null_display.h"
#include "step_sequencer.h"

using namespace zorbelio;
using zorbelio::fakes::NullDisplay;

namespace {

void newSymbolBench(benchmark::State& state) {
    ClockRandomSource random;
    for (auto _ : state) benchmark::DoNotOptimize(newSymbol(random));
}
BENCHMARK(newSymbolBench)->Name("newSymbol");

void dealTableBench(benchmark::State& state) {
    ClockRandomSource random;
    SymbolTable table;
    for (auto _ : state) {
        dealTable(table, random);
        benchmark::DoNotOptimize(table.entries.data());
    }
}
BENCHMARK(dealTableBench)->Name("dealTable");

void wholeTurnBench(benchmark::State& state) {
    NullDisplay display;
    StepSequencer sequencer(display);
    sequencer.start();
    for (auto _ : state) {
        do sequencer.advance();
        while (sequencer.step() != 0);
    }
}
BENCHMARK(wholeTurnBench)->Name("wholeTurn");

}  // namespace

BENCHMARK_MAIN();
