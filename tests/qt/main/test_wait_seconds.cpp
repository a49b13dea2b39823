// SPDX-License-Identifier: GPL-3.0-or-later
// The pause of the highlight: a day clock, midnight, and events processed while waiting.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "qt/main/wait_seconds.h"

namespace tavik {
namespace {

/// A clock that reads the given times one after another, then stays at the last one plus a day.
struct ScriptedClock {
    std::vector<float> times;
    std::size_t next = 0;
    float operator()() { return next < times.size() ? times[next++] : 1e9f; }
};

TEST(WaitSeconds, EndsAtTheFirstReadingPastTheTime) {
    ScriptedClock clock{{100.0f, 100.4f, 100.9f, 101.0f, 101.1f, 101.5f}};
    EXPECT_TRUE(WaitSeconds(1, std::ref(clock)));
    EXPECT_EQ(clock.next, 5u);  // 101.0 is not more than one second on; 101.1 is
}

TEST(WaitSeconds, CountsOnAcrossMidnight) {
    // Starts half a second before midnight and ends just after half a second past it.
    ScriptedClock clock{{86399.5f, 86399.9f, 0.2f, 0.45f, 0.55f, 0.9f}};
    EXPECT_TRUE(WaitSeconds(1, std::ref(clock)));
    EXPECT_EQ(clock.next, 5u);
}

TEST(WaitSeconds, ProcessesPendingEventsEvenForNoTime) {
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    ScriptedClock clock{{5.0f, 5.01f}};
    EXPECT_TRUE(WaitSeconds(0, std::ref(clock)));
    EXPECT_TRUE(delivered);
}

TEST(WaitSeconds, KeepsDeliveringTimersWhileItWaits) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    EXPECT_TRUE(WaitSeconds(0.2, SystemSecondsSinceMidnight));
    EXPECT_GE(ticks, 2);
}

TEST(WaitSeconds, StopsWhenAskedTo) {
    int reads = 0;
    const DayClock clock = [&] { return static_cast<float>(++reads); };
    bool stop = false;
    QTimer::singleShot(0, [&] { stop = true; });
    EXPECT_FALSE(WaitSeconds(1000, clock, [&] { return stop; }));
    EXPECT_LE(reads, 2);
}

}  // namespace
}  // namespace tavik
