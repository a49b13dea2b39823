// The look every command button of the program gets: 1750 x 600 twips, "arial" 14 points.
#pragma once

#include <QString>

class QPushButton;

namespace tavik {

inline constexpr double kCommandButtonWidthTwips = 1750;
inline constexpr double kCommandButtonHeightTwips = 600;

/// Sets, in this order, the height, the width, the font and the caption of `button`.
void StyleCommandButton(QPushButton* button, const QString& caption);

}  // namespace tavik
