// SPDX-License-Identifier: GPL-3.0-or-later
// Engine micro-benchmarks: one symbol, one deal, one whole turn against a port that does
// nothing; and their baselines, plain loops of the same number of draws from the same source.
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

// The draws alone: newSymbol takes one value, dealTable a reseed and 89.
template <int Draws>
void drawsBench(benchmark::State& state) {
    ClockRandomSource random;
    for (auto _ : state) {
        if constexpr (Draws > 1) random.reseed();
        for (int i = 0; i < Draws; ++i) benchmark::DoNotOptimize(random.nextUniform());
    }
}
BENCHMARK(drawsBench<1>)->Name("oneDraw");
BENCHMARK(drawsBench<89>)->Name("reseedAnd89Draws");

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
