// Time of one solution: the defaults and the largest admissible problem on one core, two and all,
// next to the literal term-by-term loop; "per_term" is the time per point and series term.
#include <benchmark/benchmark.h>

#include <thread>

#include "core/navier.h"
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

void Defaults(benchmark::State& state) { Solve(state, 20, 10); }
void Largest(benchmark::State& state) { Solve(state, 181, 181); }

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

const int kAllCores = static_cast<int>(std::thread::hardware_concurrency());

}  // namespace

BENCHMARK(Defaults)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Largest)
    ->Arg(1)
    ->Arg(2)
    ->Arg(kAllCores)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(Literal)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
