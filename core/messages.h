// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the program's message boxes.
#pragma once

namespace tavik {

/// Title of the program's own message boxes.
inline constexpr const char* kMessageTitle = "Tavik";
inline constexpr const char* kMessageBadInput = "fehlerhafte Eingabe";
inline constexpr const char* kMessageAtLeastTwo = "Es sind mindestens 2 Ausgabestellen zu wählen!";
inline constexpr const char* kMessagePrintFailed = "Die Ausgabe konnte nicht gedruckt werden.";
inline constexpr const char* kMessagePrintFailedTitle = "Hinweis";

}  // namespace tavik
