// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

void BM_ComputeFigures(benchmark::State& state, const char* text, int ratioIndex) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ComputeFigures(text, ratioIndex, ','));
    }
}
// 80000000 inches is 2e9 mm: the linear search would take about a billion probes.
BENCHMARK_CAPTURE(BM_ComputeFigures, 29in_4x3, "29", 0);
BENCHMARK_CAPTURE(BM_ComputeFigures, 42in_16x9, "42", 1);
BENCHMARK_CAPTURE(BM_ComputeFigures, 80000000in_16x9, "80000000", 1);

void BM_GeneralForm(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::GeneralForm(915.5555555555555, ','));
}
BENCHMARK(BM_GeneralForm);

void BM_TwoDecimalForm(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::TwoDecimalForm(1238.880543071042, ','));
}
BENCHMARK(BM_TwoDecimalForm);

}  // namespace
