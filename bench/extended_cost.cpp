// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// What the extended format costs: each operation for the processor's long double, our
// TSoftExtended and Boost's type of the same format (bench/extended_cost.h), and the figures and
// report of one display with the type the engine was built with. Figures only. The counter
// per_op is the time of one operation; run with --benchmark_repetitions and
// --benchmark_enable_random_interleaving=true on a shared machine.

#include "bench/extended_cost.h"

#include <benchmark/benchmark.h>

#include <string>

#include "engine/comparison_report.h"
#include "engine/display_geometry.h"

namespace {

using extended_cost::TWorkload;

template <typename T, typename TOperation>
void BM_Operation(benchmark::State& state) {
    TWorkload<T, TOperation> workload;
    for (auto _ : state) workload.Run();
    state.counters["per_op"] = benchmark::Counter(
        static_cast<double>(extended_cost::kOperandCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <typename TOperation>
void RegisterOperation() {
    const std::string name = TOperation::kName;
    benchmark::RegisterBenchmark((name + "/THardwareExtended").c_str(),
                                 BM_Operation<engine::THardwareExtended, TOperation>);
    benchmark::RegisterBenchmark((name + "/TSoftExtended").c_str(),
                                 BM_Operation<engine::TSoftExtended, TOperation>);
    benchmark::RegisterBenchmark((name + "/cpp_bin_float").c_str(),
                                 BM_Operation<extended_cost::TBoostExtended, TOperation>);
}

// Registered before main runs, as the BENCHMARK macros do, in the order the table reads.
[[maybe_unused]] const bool kOperationsRegistered = [] {
    RegisterOperation<extended_cost::TAdd>();
    RegisterOperation<extended_cost::TSubtract>();
    RegisterOperation<extended_cost::TMultiply>();
    RegisterOperation<extended_cost::TDivide>();
    RegisterOperation<extended_cost::TSquareRoot>();
    RegisterOperation<extended_cost::TToDouble>();
    return true;
}();

// The figures and the report lines of one display, 42 inches at 16:9.
void BM_OneDisplay(benchmark::State& state) {
    for (auto _ : state) {
        const engine::TMedidasDisplay m = engine::ComputeFigures("42", 1, ',');
        benchmark::DoNotOptimize(engine::DisplayLines(1, m, ','));
    }
}
BENCHMARK(BM_OneDisplay);

}  // namespace
