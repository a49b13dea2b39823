// SPDX-License-Identifier: GPL-3.0-or-later
// The sketch of the plate in the window "Weitere Lasten": the plate seen from above with the
// patch of the input fields and every further load, each with its name.
#pragma once

#include <QWidget>

#include "core/records.h"

namespace tavik {

class LoadsSketch : public QWidget {
    Q_OBJECT
  public:
    explicit LoadsSketch(QWidget* parent = nullptr);

    /// Draws `problem` from now on; it must outlive the sketch or be replaced.
    void SetProblem(const PlateProblem* problem);

    QSize sizeHint() const override { return {480, 300}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const PlateProblem* problem_ = nullptr;
};

}  // namespace tavik
