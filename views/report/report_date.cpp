// SPDX-License-Identifier: GPL-3.0-or-later
// The check report's dates through the calendar of <chrono>.
#include "views/report/report_date.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace tavik {

namespace {

using std::chrono::sys_days;
using std::chrono::sys_seconds;

ReportDate DateOf(const std::chrono::year_month_day& day, std::int64_t epoch) {
    ReportDate date;
    date.Year = static_cast<int>(day.year());
    date.Month = static_cast<int>(static_cast<unsigned>(day.month()));
    date.Day = static_cast<int>(static_cast<unsigned>(day.day()));
    date.Epoch = epoch;
    return date;
}

}  // namespace

ReportDate DateOfEpoch(std::int64_t seconds) {
    const sys_seconds moment{std::chrono::seconds{seconds}};
    return DateOf(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(moment)},
                  seconds);
}

ReportDate DateOfDay(int year, int month, int day) {
    const std::chrono::year_month_day civil{std::chrono::year{year},
                                            std::chrono::month{static_cast<unsigned>(month)},
                                            std::chrono::day{static_cast<unsigned>(day)}};
    const sys_seconds midnight{sys_days{civil}};
    return DateOf(civil, midnight.time_since_epoch().count());
}

std::optional<std::int64_t> ReadSourceDateEpoch(std::string_view text) {
    // Unsigned, so that from_chars takes no sign; it takes no blanks either.
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    if (value > static_cast<std::uint64_t>(kLastReportEpoch)) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::string FormatReportDate(const ReportDate& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.Day, date.Month, date.Year);
    return buffer;
}

std::string PdfDate(const ReportDate& date) {
    const sys_seconds moment{std::chrono::seconds{date.Epoch}};
    const sys_days day = std::chrono::floor<std::chrono::days>(moment);
    const ReportDate civil = DateOf(std::chrono::year_month_day{day}, date.Epoch);
    const std::chrono::hh_mm_ss time{moment - day};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "D:%04d%02d%02d%02d%02d%02dZ", civil.Year, civil.Month,
                  civil.Day, static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buffer;
}

}  // namespace tavik
