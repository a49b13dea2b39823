// SPDX-License-Identifier: GPL-3.0-or-later
// The day a check report carries and the moment its document states as created, from
// SOURCE_DATE_EPOCH or from today.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

/// The day a check report carries and the moment its document states as created.
struct ReportDate {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    /// Seconds since 1970-01-01 00:00 UTC: SOURCE_DATE_EPOCH when it was given, else midnight
    /// (UTC) of the day. The reproducing command line passes it on, so the same command gives
    /// the same date and the same file.
    std::int64_t Epoch = 0;
};

/// The last second SOURCE_DATE_EPOCH may name: the end of the year 9999, so that every date has
/// four year digits.
inline constexpr std::int64_t kLastReportEpoch = 253402300799;

/// The UTC day of `seconds` since 1970, from 0 to kLastReportEpoch.
ReportDate DateOfEpoch(std::int64_t seconds);
/// The day given, with its midnight UTC as the moment.
ReportDate DateOfDay(int year, int month, int day);
/// SOURCE_DATE_EPOCH read strictly, as date +%s writes it: decimal digits only, no sign, no blanks;
/// nullopt for any other text or a value after kLastReportEpoch.
std::optional<std::int64_t> ReadSourceDateEpoch(std::string_view text);
/// "dd.MM.yyyy".
std::string FormatReportDate(const ReportDate& date);
/// "D:YYYYMMDDhhmmssZ" of the moment, as a PDF states its creation date.
std::string PdfDate(const ReportDate& date);

}  // namespace tavik
