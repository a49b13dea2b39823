// SPDX-License-Identifier: GPL-3.0-or-later
// The look every command button of the program gets: 1750 x 600 twips, "arial" 14 points; and
// what makes a command button work from the keyboard.
#pragma once

#include <QString>

class QPushButton;

namespace tavik {

inline constexpr double kCommandButtonWidthTwips = 1750;
inline constexpr double kCommandButtonHeightTwips = 600;

/// Sets, in this order, the height, the width, the font and the caption of `button`.
void StyleCommandButton(QPushButton* button, const QString& caption);

/// Lets `button` be pressed from the keyboard: Return and Enter press it while it has the focus
/// (as Space does), and Alt+`letter` presses it from anywhere in its window. Its caption and its
/// accessible name stay as they are: no ampersand, nothing underlined.
void MakeKeyboardCommand(QPushButton* button, char letter);

}  // namespace tavik
