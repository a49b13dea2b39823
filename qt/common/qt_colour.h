// SPDX-License-Identifier: GPL-3.0-or-later
// The program's colours as Qt's.
#pragma once

#include <QColor>

#include "platform/drawing_surface.h"

namespace tavik {

inline QColor ToQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace tavik
