// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting on the event loop with a day clock.
#include "qt/main/wait_seconds.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "core/maxima_highlight.h"

namespace tavik {

float SystemSecondsSinceMidnight() {
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

bool WaitSeconds(double seconds, const DayClock& clock, const std::function<bool()>& stop) {
    const float start = clock();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (stop && stop()) return false;
        const float now = clock();
        if (WaitIsOver(start, now, seconds)) return true;
        // Sleep in the event loop until the time is (nearly) over, at most a few hundredths of a
        // second at a time, so events and a stop request are answered promptly.
        const double remaining = seconds - ElapsedSeconds(start, now);
        const int slice = static_cast<int>(std::clamp(std::ceil(remaining * 1000.0), 1.0, 20.0));
        QEventLoop loop;
        QTimer::singleShot(slice, &loop, &QEventLoop::quit);
        loop.exec();
        if (stop && stop()) return false;
    }
}

}  // namespace tavik
