// Time of one solution: the defaults and the largest admissible problem, on one core and on all.
#include <benchmark/benchmark.h>

#include <thread>

#include "core/navier.h"

namespace {

tavik::PlateProblem Problem(std::int16_t terms, std::int16_t points) {
    tavik::PlateProblem p;
    tavik::PlotSettings s;
    tavik::ApplyDefaults(p, s, ".");
    p.nx = p.ny = terms;
    p.nzx = p.nzy = points;
    return p;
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
    state.counters["terms"] =
        benchmark::Counter(static_cast<double>(terms) * terms * points * points,
                           benchmark::Counter::kIsIterationInvariantRate);
}

void Defaults(benchmark::State& state) { Solve(state, 20, 10); }
void Largest(benchmark::State& state) { Solve(state, 181, 181); }

const int kAllCores = static_cast<int>(std::thread::hardware_concurrency());

}  // namespace

BENCHMARK(Defaults)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Largest)
    ->Arg(1)
    ->Arg(kAllCores)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
