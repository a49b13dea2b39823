// SPDX-License-Identifier: GPL-3.0-or-later
// A small plan of the plate that shows where the corner forces act: the plate with its loads,
// the axes, and at each corner the force held down with its value.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "core/records.h"

class QPainter;

namespace tavik {

struct CornerSketchData {
    PlateProblem inputs;            // the plate and every load, as solved
    std::array<QString, 4> values;  // corner forces as text, in the order of kCorners
};

/// Draws the sketch into `area` (device coordinates of the painter); shared by the window and the
/// printed page.
void PaintCornerSketch(QPainter& painter, const QRectF& area, const CornerSketchData& data);

class CornerSketch : public QWidget {
  public:
    explicit CornerSketch(QWidget* parent = nullptr);
    void SetData(const CornerSketchData& data);
    const CornerSketchData& data() const { return data_; }
    QSize sizeHint() const override { return {300, 220}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CornerSketchData data_;
};

}  // namespace tavik
