// SPDX-License-Identifier: GPL-3.0-or-later
// The pause of the maxima highlight: waits on the event loop, so the window keeps answering
// without keeping a processor busy.
#pragma once

#include <functional>

namespace tavik {

/// Seconds since midnight, as the time of day.
using DayClock = std::function<float()>;

/// The time of day from the system clock.
float SystemSecondsSinceMidnight();

/// Waits until more than `seconds` have passed on `clock`, processing window events all the
/// while; a wait of 0 still processes the pending events once. Passing midnight is counted as
/// one day on. Returns false as soon as `stop` answers true (the window is going away), true when
/// the time has passed.
bool WaitSeconds(double seconds, const DayClock& clock, const std::function<bool()>& stop = {});

}  // namespace tavik
