// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the additions next to the solution they are computed from: the check values (reference
// series on two grids) and the support forces, for the largest admissible problem. The check
// values print their goals: on one thread at most 0,45 s, on more a parallel efficiency (the
// one-thread time over threads times the time) of at least 80 %.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/check_values.h"
#include "core/navier.h"
#include "core/supports.h"
#include "platform/cpu_count.h"

namespace {

const tavik::PlateResults& LargestSolution() {
    static const tavik::PlateResults results = [] {
        tavik::PlateProblem p;
        tavik::PlotSettings s;
        tavik::ApplyDefaults(p, s, ".");
        p.nx = p.ny = 181;
        p.nzx = p.nzy = 181;
        tavik::PlateResults r;
        tavik::QuantityNames names;
        tavik::SolveOptions options;
        options.threads = 0;
        tavik::SolveNavier(p, r, names, options);
        return r;
    }();
    return results;
}

constexpr double kOneThreadGoalMilliseconds = 450;
constexpr double kEfficiencyGoal = 0.8;
// The least one-thread time of this run's repetitions, which the efficiency of the others is taken
// against: a slow one-thread run, on a host with other work, would flatter them.
double oneThreadMilliseconds = 0;

void CheckValuesLargest(benchmark::State& state) {
    const tavik::PlateResults& r = LargestSolution();
    const int threads = static_cast<int>(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(tavik::ComputeCheckValues(r, threads));
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(state.iterations());
    if (threads == 1) {
        if (oneThreadMilliseconds == 0 || milliseconds < oneThreadMilliseconds) {
            oneThreadMilliseconds = milliseconds;
        }
        state.counters["goal_ms"] = kOneThreadGoalMilliseconds;
        state.SetLabel(milliseconds <= kOneThreadGoalMilliseconds ? "goal met" : "goal missed");
        return;
    }
    if (oneThreadMilliseconds == 0) return;
    const double efficiency = oneThreadMilliseconds / (threads * milliseconds);
    state.counters["efficiency"] = efficiency;
    state.counters["goal_efficiency"] = kEfficiencyGoal;
    state.SetLabel(efficiency >= kEfficiencyGoal ? "goal met" : "goal missed");
}

// What the machine allows: one loop of multiplications and additions held in registers on each
// thread, nothing shared between them, so that on cores of their own every thread takes as long as
// one alone. Where the CPUs share cores or a host they take longer; the check values' efficiency
// on as many threads cannot be above this one's.
double ArithmeticInRegisters() {
    using Lanes = double __attribute__((vector_size(4 * sizeof(double))));
    Lanes values[8];
    for (int i = 0; i < 8; ++i) values[i] = Lanes{1.0 + i, 2.0, 3.0, 4.0};
    const Lanes factor = {1.0000001, 1.0000001, 1.0000001, 1.0000001};
    const Lanes step = {1e-9, 1e-9, 1e-9, 1e-9};
    for (int n = 0; n < 20'000'000; ++n) {
        for (Lanes& v : values) v = v * factor + step;
    }
    double sum = 0;
    for (const Lanes& v : values) sum += v[0] + v[3];
    return sum;
}

double oneThreadCeilingMilliseconds = 0;

void ParallelCeiling(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<double> sums(static_cast<std::size_t>(threads));
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) {
            pool.emplace_back(
                [&sums, t] { sums[static_cast<std::size_t>(t)] = ArithmeticInRegisters(); });
        }
        for (std::thread& thread : pool) thread.join();
        benchmark::DoNotOptimize(sums);
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(state.iterations());
    if (threads == 1) {
        oneThreadCeilingMilliseconds = milliseconds;
        return;
    }
    if (oneThreadCeilingMilliseconds > 0) {
        state.counters["efficiency"] = oneThreadCeilingMilliseconds / milliseconds;
    }
}

void SupportForcesLargest(benchmark::State& state) {
    const tavik::PlateResults& r = LargestSolution();
    for (auto _ : state) benchmark::DoNotOptimize(tavik::ComputeSupportForces(r));
}

const int kAllCores = tavik::UsableCpus();

// One thread, two and every usable CPU, each once (under taskset the usable may be 1 or 2).
void OneTwoAndAllCores(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(2);
    if (kAllCores > 2) b->Arg(kAllCores);
}

}  // namespace

BENCHMARK(CheckValuesLargest)
    ->Apply(OneTwoAndAllCores)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(ParallelCeiling)
    ->Apply(OneTwoAndAllCores)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(SupportForcesLargest)->Unit(benchmark::kMillisecond);
