// SPDX-License-Identifier: GPL-3.0-or-later
// Time of one solution: the defaults and the largest admissible problem on one core, two and all
// usable, and on every usable CPU where the process may run on two only, next to the literal
// term-by-term loop; "per_term" is the time per point and series term. The defaults and the
// two-CPU case print their goal and whether this run met it.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "core/navier.h"
#include "platform/cpu_count.h"
#include "tests/core/reference_solution.h"

namespace {

tavik::PlateProblem Problem(std::int16_t terms, std::int16_t points) {
    tavik::PlateProblem p;
    tavik::PlotSettings s;
    tavik::ApplyDefaults(p, s, ".");
    p.nx = p.ny = terms;
    p.nzx = p.nzy = points;
    return p;
}

benchmark::Counter PerTerm(const tavik::PlateProblem& p) {
    return benchmark::Counter(
        static_cast<double>(p.nx) * p.ny * p.nzx * p.nzy,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Solve(benchmark::State& state, std::int16_t terms, std::int16_t points) {
    const tavik::PlateProblem problem = Problem(terms, points);
    tavik::SolveOptions options;
    options.threads = static_cast<int>(state.range(0));
    tavik::PlateResults results;
    tavik::QuantityNames names;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavik::SolveNavier(problem, results, names, options));
    }
    state.counters["per_term"] = PerTerm(problem);
}

// The goal for the default position on one core.
constexpr double kDefaultsGoalMicroseconds = 60;

void Defaults(benchmark::State& state) {
    const tavik::PlateProblem problem = Problem(20, 10);
    tavik::SolveOptions options;
    options.threads = 1;
    tavik::PlateResults results;
    tavik::QuantityNames names;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavik::SolveNavier(problem, results, names, options));
    }
    const double microseconds =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(state.iterations());
    state.counters["per_term"] = PerTerm(problem);
    state.counters["goal_us"] = kDefaultsGoalMicroseconds;
    state.SetLabel(microseconds <= kDefaultsGoalMicroseconds ? "goal met" : "goal missed");
}

// The defaults with their tables of sin and cos made anew for every solution, as for positions of
// plates of other sizes one after another: the plate alternates between two sizes.
void DefaultsOnChangingPlates(benchmark::State& state) {
    tavik::PlateProblem problems[2] = {Problem(20, 10), Problem(20, 10)};
    problems[1].lx = 10.5f;
    problems[1].ly = 9.5f;
    tavik::SolveOptions options;
    options.threads = 1;
    tavik::PlateResults results;
    tavik::QuantityNames names;
    int which = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        which ^= 1;
        benchmark::DoNotOptimize(tavik::SolveNavier(problems[which], results, names, options));
    }
    const double microseconds =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(state.iterations());
    state.counters["per_term"] = PerTerm(problems[0]);
    state.counters["goal_us"] = kDefaultsGoalMicroseconds;
    state.SetLabel(microseconds <= kDefaultsGoalMicroseconds ? "goal met" : "goal missed");
}

void Largest(benchmark::State& state) { Solve(state, 181, 181); }

constexpr double kTwoCpusGoalMilliseconds = 620;

// The largest problem with every usable CPU asked for, while the process may run on two CPUs
// only (as under taskset -c 0,1): the goal is that it takes two threads, no more and no fewer,
// and at most kTwoCpusGoalMilliseconds.
void LargestOnTwoCpus(benchmark::State& state) {
    cpu_set_t before;
    CPU_ZERO(&before);
    if (::sched_getaffinity(0, sizeof before, &before) != 0 || CPU_COUNT(&before) < 2) {
        state.SkipWithError("fewer than two CPUs");
        return;
    }
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &two);
            ++taken;
        }
    }
    ::sched_setaffinity(0, sizeof two, &two);
    const tavik::PlateProblem problem = Problem(181, 181);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    tavik::SolveOptions options;
    options.threads = 0;
    options.progress = [&](double) {
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
    };
    tavik::PlateResults results;
    tavik::QuantityNames names;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavik::SolveNavier(problem, results, names, options));
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(state.iterations());
    ::sched_setaffinity(0, sizeof before, &before);
    state.counters["per_term"] = PerTerm(problem);
    state.counters["threads"] = static_cast<double>(threads.size());
    state.counters["goal_threads"] = 2;
    state.counters["goal_ms"] = kTwoCpusGoalMilliseconds;
    state.SetLabel(threads.size() == 2 && milliseconds <= kTwoCpusGoalMilliseconds ? "goal met"
                                                                                   : "goal missed");
}

// The literal loop on the largest series over a few points (it would take minutes on all of them).
void Literal(benchmark::State& state) {
    tavik::PlateProblem problem = Problem(181, 4);
    problem.nzy = 3;
    tavik::PlateResults results;
    for (auto _ : state) {
        tavik::reference::Solve(problem, results);
        benchmark::DoNotOptimize(results.Fields[2].values().data());
    }
    state.counters["per_term"] = PerTerm(problem);
}

const int kAllCores = tavik::UsableCpus();

// One thread, two and every usable CPU, each once (under taskset the usable may be 1 or 2).
void OneTwoAndAllCores(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(2);
    if (kAllCores > 2) b->Arg(kAllCores);
}

}  // namespace

BENCHMARK(Defaults)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(DefaultsOnChangingPlates)->Unit(benchmark::kMicrosecond);
BENCHMARK(Largest)
    ->Apply(OneTwoAndAllCores)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(LargestOnTwoCpus)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(Literal)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
