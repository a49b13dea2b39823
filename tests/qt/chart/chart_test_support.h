// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixtures of the chart tests: solved defaults and the chart window opened the way the main
// window's "Chart" command opens it.
#pragma once

#include <memory>

#include "core/navier.h"
#include "core/records.h"
#include "qt/chart/chart_window.h"
#include "qt/common/message_sink.h"

namespace tavik::testing {

/// The defaults, solved; `nzx`/`nzy` replace the output-point counts when given.
inline ProgramState SolvedDefaults(std::int16_t nzx = 0, std::int16_t nzy = 0) {
    ProgramState state;
    ApplyDefaults(state.Problem, state.Plot, "/tavik");
    if (nzx > 0) state.Problem.nzx = nzx;
    if (nzy > 0) state.Problem.nzy = nzy;
    SolveNavier(state.Problem, state.Results, state.Names);
    return state;
}

/// Opens the window as "Chart" does: load with CurrentQuantity 1, then show.
inline std::unique_ptr<ChartWindow> OpenChart(ProgramState& state, MessageSink& messages,
                                              ChartKind kind = ChartKind::Automatic) {
    auto window = std::make_unique<ChartWindow>(state, messages, nullptr, kind, quantity::pT);
    window->resize(1280, 900);
    window->show();
    return window;
}

}  // namespace tavik::testing
