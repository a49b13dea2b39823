// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, pixels and the locale's decimal separator.
#include "qt/common/twips.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tavik {

double LogicalDpi(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

int TwipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::nearbyint(twips * dpi / 1440.0));
}

double PixelsToTwips(int pixels, double dpi) { return pixels * 1440.0 / dpi; }

void PlaceInTwips(QWidget* widget, double left, double top, double width, double height) {
    const double dpi = LogicalDpi(widget);
    widget->setGeometry(TwipsToPixels(left, dpi), TwipsToPixels(top, dpi),
                        TwipsToPixels(width, dpi), TwipsToPixels(height, dpi));
}

std::string LocaleDecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

}  // namespace tavik
