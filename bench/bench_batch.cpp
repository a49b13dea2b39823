// SPDX-License-Identifier: GPL-3.0-or-later
// A batch run of 10 000 default positions, as tavik-cli --batch reads them: one thread for each
// position, the positions spread over one thread or over all cores.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "batch/cli_core.h"
#include "batch/cli_positions.h"

namespace {

void BatchOfDefaultPositions(benchmark::State& state) {
    std::string lines;
    for (int k = 0; k < 10000; ++k) lines += "{}\n";
    tavik::BatchOptions options;
    options.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        const int status = tavik::RunBatch(in, "-", options, "/opt/tavik", out, err);
        if (status != tavik::kCliOk) state.SkipWithError("a position failed");
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
// 0: one thread per hardware thread.
BENCHMARK(BatchOfDefaultPositions)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
