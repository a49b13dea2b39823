// SPDX-License-Identifier: GPL-3.0-or-later
// The widget that shows a colour contour picture: drawn on the plot's canvas at the widget's
// size, with the value under the mouse or under a cursor moved by the arrow keys.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "views/contour/contour_picture.h"

namespace tavik {

class ContourView : public QWidget {
    Q_OBJECT
  public:
    explicit ContourView(QWidget* parent = nullptr);

    /// Shows `picture` for `results` (kept by the caller for as long as the view shows them),
    /// the value at a point evaluated from the same series.
    void SetPicture(const ContourPicture* picture, const PlateResults* results,
                    std::string decimalSeparator);
    /// The picture as shown.
    const QImage& Shown() const { return image_; }
    const ContourGeometry& geometry() const { return geometry_; }
    /// The plate point the keyboard cursor stands on, if it has been moved.
    std::optional<PlanePoint> cursor() const { return cursor_; }
    /// The text of the value at the last point asked for ("" off the plate).
    const QString& valueText() const { return valueText_; }
    /// The value and place at plate point `point`, as the view tells it.
    QString ValueText(const PlanePoint& point) const;

  signals:
    /// The value under the mouse or the cursor changed; empty off the plate.
    void valueChanged(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void Render();
    void Tell(const std::optional<PlanePoint>& point);

    const ContourPicture* picture_ = nullptr;
    const PlateResults* results_ = nullptr;
    std::string separator_ = ",";
    QImage image_;
    ContourGeometry geometry_;
    std::optional<PlanePoint> cursor_;
    QString valueText_;
};

}  // namespace tavik
