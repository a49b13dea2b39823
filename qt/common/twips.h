// SPDX-License-Identifier: GPL-3.0-or-later
// Design positions and sizes are in twips (1/1440 inch); widgets need pixels of the screen.
#pragma once

#include <QRect>
#include <QString>
#include <string>

class QWidget;

namespace tavik {

/// Logical dots per inch of the screen that `widget` is on (or the primary screen).
double LogicalDpi(const QWidget* widget = nullptr);
/// Twips to pixels at `dpi`, rounded half to even.
int TwipsToPixels(double twips, double dpi);
double PixelsToTwips(int pixels, double dpi);
/// Places `widget` at a design rectangle given in twips.
void PlaceInTwips(QWidget* widget, double left, double top, double width, double height);

/// The decimal separator of the user's locale, for the number forms.
std::string LocaleDecimalSeparator();

/// UTF-8 std::string <-> QString.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

}  // namespace tavik
