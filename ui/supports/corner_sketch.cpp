// The plan of the plate with its corner forces, drawn with QPainter.
#include "ui/supports/corner_sketch.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/supports.h"

namespace tavik {

namespace {

const QColor kInk(40, 40, 40);
const QColor kPlate(236, 240, 246);
const QColor kLoad(170, 60, 40);
const QColor kForce(20, 70, 150);

void Arrowhead(QPainter& p, QPointF tip, QPointF from, double size) {
    const QPointF along = tip - from;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0) return;
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPolygonF head{tip, tip - unit * size + normal * size * 0.4,
                         tip - unit * size - normal * size * 0.4};
    p.drawPolygon(head);
}

}  // namespace

void PaintCornerSketch(QPainter& p, const QRectF& area, const CornerSketchData& data) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(p.font(), p.device());
    const double line = metrics.height();
    // Room for two lines of text above and below the plate and for the y label on the left.
    const QRectF room = area.adjusted(line * 1.5, line * 2.2, -line * 1.5, -line * 2.2);
    const double lx = data.lx > 0 ? data.lx : 1, ly = data.ly > 0 ? data.ly : 1;
    const double scale = std::max(0.0, std::min(room.width() / lx, room.height() / ly));
    const QPointF origin(room.center().x() - lx * scale / 2, room.center().y() + ly * scale / 2);
    // Plan view as the picture of the system: origin at the lower left, x to the right, y up.
    const auto at = [&](double x, double y) { return origin + QPointF(x * scale, -y * scale); };
    const QRectF plate(at(0, ly), at(lx, 0));
    const double unit = line * 0.2;

    p.setPen(QPen(kInk, unit * 0.8));
    p.setBrush(kPlate);
    p.drawRect(plate);

    if (data.c > 0 && data.d > 0) {
        const QRectF patch(at(data.u - data.c, data.v + data.d),
                           at(data.u + data.c, data.v - data.d));
        p.setPen(QPen(kLoad, unit * 0.6, Qt::DashLine));
        p.setBrush(QBrush(kLoad, Qt::BDiagPattern));
        p.drawRect(patch.intersected(plate));
        p.setPen(kLoad);
        p.drawText(patch.adjusted(-line * 2, -line * 2, line * 2, line * 2), Qt::AlignCenter,
                   QStringLiteral("pz"));
    }

    // Axes along the edges y = 0 and x = 0.
    p.setPen(QPen(kInk, unit * 0.6));
    p.setBrush(kInk);
    const QPointF xEnd = at(lx * 0.22, 0) + QPointF(0, line * 0.9);
    const QPointF yEnd = at(0, ly * 0.22) + QPointF(-line * 0.9, 0);
    const QPointF axisOrigin = origin + QPointF(-line * 0.9, line * 0.9);
    p.drawLine(axisOrigin, xEnd);
    Arrowhead(p, xEnd, axisOrigin, unit * 3);
    p.drawLine(axisOrigin, yEnd);
    Arrowhead(p, yEnd, axisOrigin, unit * 3);
    p.drawText(QRectF(xEnd.x(), xEnd.y() - line / 2, line, line), Qt::AlignCenter,
               QStringLiteral("x"));
    p.drawText(QRectF(yEnd.x() - line / 2, yEnd.y() - line, line, line), Qt::AlignCenter,
               QStringLiteral("y"));

    // At each corner the force that holds it down: a circle with a cross (pointing into the
    // plane) and its value outside the plate.
    struct Place {
        double x, y;
        bool right, top;
    };
    const Place places[4] = {
        {0, 0, false, false}, {lx, 0, true, false}, {0, ly, false, true}, {lx, ly, true, true}};
    const double radius = unit * 3;
    for (std::size_t k = 0; k < 4; ++k) {
        const QPointF corner = at(places[k].x, places[k].y);
        p.setPen(QPen(kForce, unit * 0.7));
        p.setBrush(Qt::white);
        p.drawEllipse(corner, radius, radius);
        const double r = radius * 0.7;
        p.drawLine(corner + QPointF(-r, -r), corner + QPointF(r, r));
        p.drawLine(corner + QPointF(-r, r), corner + QPointF(r, -r));
        const QString text = QStringLiteral("R = ") + data.values[k];
        const double width = metrics.horizontalAdvance(text) + line;
        const double left = places[k].right ? corner.x() - width + line : corner.x() - line;
        const double top =
            places[k].top ? corner.y() - radius - line * 1.1 : corner.y() + radius + line * 0.1;
        p.setPen(kForce);
        p.drawText(QRectF(left, top, width, line),
                   (places[k].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    }
    p.restore();
}

CornerSketch::CornerSketch(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 170);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CornerSketch::SetData(const CornerSketchData& data) {
    data_ = data;
    QStringList parts;
    for (std::size_t k = 0; k < kCorners.size(); ++k)
        parts << QString::fromUtf8(CornerName(kCorners[k])) + ": " + data.values[k];
    setAccessibleDescription(QStringLiteral("Eckkräfte, nach unten zu halten: ") +
                             parts.join(QStringLiteral("; ")));
    update();
}

void CornerSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintCornerSketch(painter, QRectF(rect()), data_);
}

}  // namespace tavik
