// The plate from above, x to the right and y upwards as in the plot: the plate's outline, the
// field patch hatched, further patches as outlined rectangles, point loads as crosses in a ring,
// line loads as thick lines, each with its name.
#include "qt/loads/loads_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "qt/common/twips.h"
#include "views/report/load_lines.h"

namespace tavik {

LoadsSketch::LoadsSketch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LoadsSketch"));
    setAccessibleName(QStringLiteral("Skizze der Platte mit allen Lasten"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void LoadsSketch::SetProblem(const PlateProblem* problem) {
    problem_ = problem;
    update();
}

void LoadsSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (!problem_) return;
    const PlateProblem& p = *problem_;
    const double lx = p.lx, ly = p.ly;
    if (!(lx > 0) || !(ly > 0) || !std::isfinite(lx) || !std::isfinite(ly)) return;

    const QFontMetrics metrics(font());
    const double margin = 2.5 * metrics.height();
    const double scale = std::min((width() - 2 * margin) / lx, (height() - 2 * margin) / ly);
    if (!(scale > 0)) return;
    const double left = (width() - scale * lx) / 2;
    const double bottom = (height() + scale * ly) / 2;
    const auto at = [&](double x, double y) {
        return QPointF(left + x * scale, bottom - y * scale);
    };
    const auto area = [&](double u, double v, double c, double d) {
        return QRectF(at(u - c, v + d), at(u + c, v - d)).normalized();
    };
    const QColor ink = palette().color(QPalette::Text);
    const QColor loadInk(0, 70, 160);
    const auto label = [&](QPointF where, const QString& text) {
        painter.setPen(ink);
        painter.drawText(where + QPointF(4, -4), text);
    };

    // Plate and its sides.
    painter.setPen(QPen(ink, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(at(0, ly), at(lx, 0)));
    const QString length = Q(p.LengthUnit);
    const QString sideX =
        QStringLiteral("lx = %1 %2").arg(Q(LoadNumberText(p.lx, LocaleDecimalSeparator())), length);
    const QString sideY =
        QStringLiteral("ly = %1 %2").arg(Q(LoadNumberText(p.ly, LocaleDecimalSeparator())), length);
    painter.drawText(QRectF(at(0, 0) + QPointF(0, 2), at(lx, 0) + QPointF(0, metrics.height() + 2)),
                     Qt::AlignCenter, QStringLiteral("x → ") + sideX);
    painter.save();
    painter.translate(at(0, ly / 2) - QPointF(metrics.height() / 2.0 + 2, 0));
    painter.rotate(-90);
    painter.drawText(QRectF(-scale * ly / 2, -metrics.height() / 2.0, scale * ly, metrics.height()),
                     Qt::AlignCenter, QStringLiteral("y → ") + sideY);
    painter.restore();

    // The field patch, hatched.
    const QRectF field = area(p.u, p.v, p.c, p.d);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(QBrush(ink, Qt::BDiagPattern));
    painter.drawRect(field);
    label(field.topLeft(), QStringLiteral("Last 1"));

    for (std::size_t k = 0; k < p.FurtherLoads.size(); ++k) {
        const FurtherLoad& load = p.FurtherLoads[k];
        const QString name = QStringLiteral("Last %1").arg(k + 2) +
                             (load.Name.empty() ? QString() : QStringLiteral(" ") + Q(load.Name));
        switch (load.Kind) {
            case LoadKind::Patch: {
                const QRectF patch = area(load.u, load.v, load.c, load.d);
                painter.setPen(QPen(loadInk, 2));
                painter.setBrush(QBrush(loadInk, Qt::FDiagPattern));
                painter.drawRect(patch);
                label(patch.topLeft(), name);
                break;
            }
            case LoadKind::Point: {
                const QPointF point = at(load.u, load.v);
                const double s = metrics.height() / 2.5;
                painter.setPen(QPen(loadInk, 2));
                painter.setBrush(Qt::NoBrush);
                painter.drawLine(point + QPointF(-s, -s), point + QPointF(s, s));
                painter.drawLine(point + QPointF(-s, s), point + QPointF(s, -s));
                painter.drawEllipse(point, 1.5 * s, 1.5 * s);
                label(point + QPointF(1.5 * s, -s), name);
                break;
            }
            case LoadKind::Line: {
                const double from = static_cast<double>(load.Centre) - load.HalfLength;
                const double to = static_cast<double>(load.Centre) + load.HalfLength;
                const bool alongX = load.Along == LineDirection::X;
                const QPointF a = alongX ? at(from, load.At) : at(load.At, from);
                const QPointF b = alongX ? at(to, load.At) : at(load.At, to);
                painter.setPen(QPen(loadInk, 5, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(a, b);
                label(alongX ? a : b, name);
                break;
            }
        }
    }
}

}  // namespace tavik
