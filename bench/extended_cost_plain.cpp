// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The loops of extended_cost without Google Benchmark, for targets that lack it (aarch64
// under qemu-user): each operation of the three types timed with std::chrono in rounds that
// take the types in rotating order, then per operation the median time of one operation and
// the medians of the rounds' ratios TSoftExtended / long double and cpp_bin_float / long
// double. A round's three samples are taken one after the other, so their ratio is little
// touched by the load of a shared machine. Figures only. scripts/bench-extended.sh builds it.
//
//   extended_cost_plain [ROUNDS [MILLISECONDS]]     (defaults 15 rounds, 20 ms a sample)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "bench/extended_cost.h"

namespace {

using TClock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A workload with the number of runs that makes one sample last about the given time.
class TTimed {
public:
    virtual ~TTimed() = default;
    virtual void Run() = 0;

    void Calibrate(double milliseconds) {
        for (m_runs = 1;; m_runs *= 2) {
            if (SampleNanoseconds() >= milliseconds * 1e6 || m_runs >= (1 << 24)) break;
        }
        m_runs =
            std::max<long>(1, static_cast<long>(m_runs * milliseconds * 1e6 / SampleNanoseconds()));
    }
    // The time of one operation in nanoseconds, over one sample.
    double Sample() {
        return SampleNanoseconds() / (static_cast<double>(m_runs) * extended_cost::kOperandCount);
    }

private:
    double SampleNanoseconds() {
        const auto start = TClock::now();
        for (long i = 0; i < m_runs; ++i) Run();
        return std::chrono::duration<double, std::nano>(TClock::now() - start).count();
    }

    long m_runs = 1;
};

template <typename T, typename TOperation>
class TTimedWorkload : public TTimed {
public:
    void Run() override { m_workload.Run(); }

private:
    extended_cost::TWorkload<T, TOperation> m_workload;
};

template <typename TOperation>
void Measure(int rounds, double milliseconds) {
    TTimedWorkload<engine::THardwareExtended, TOperation> hardware;
    TTimedWorkload<engine::TSoftExtended, TOperation> soft;
    TTimedWorkload<extended_cost::TBoostExtended, TOperation> boost;
    TTimed* const types[] = {&hardware, &soft, &boost};
    for (TTimed* type : types) type->Calibrate(milliseconds);
    std::vector<double> times[3];
    std::vector<double> softRatios;
    std::vector<double> boostRatios;
    for (int round = 0; round < rounds; ++round) {
        double sample[3] = {};
        for (int k = 0; k < 3; ++k) {
            const int type = (round + k) % 3;
            sample[type] = types[type]->Sample();
        }
        for (int type = 0; type < 3; ++type) times[type].push_back(sample[type]);
        softRatios.push_back(sample[1] / sample[0]);
        boostRatios.push_back(sample[2] / sample[0]);
    }
    std::printf("%-10s %11.2f %13.2f %13.2f %13.2f %13.2f\n", TOperation::kName, Median(times[0]),
                Median(times[1]), Median(times[2]), Median(softRatios), Median(boostRatios));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const double milliseconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 20;
    std::printf("long double: %d-bit significand; %d rounds of %g ms a sample; ns per operation\n",
                std::numeric_limits<long double>::digits, rounds, milliseconds);
    std::printf("%-10s %11s %13s %13s %13s %13s\n", "operation", "long double", "TSoftExtended",
                "cpp_bin_float", "soft/long", "boost/long");
    Measure<extended_cost::TAdd>(rounds, milliseconds);
    Measure<extended_cost::TSubtract>(rounds, milliseconds);
    Measure<extended_cost::TMultiply>(rounds, milliseconds);
    Measure<extended_cost::TDivide>(rounds, milliseconds);
    Measure<extended_cost::TSquareRoot>(rounds, milliseconds);
    Measure<extended_cost::TToDouble>(rounds, milliseconds);
}
