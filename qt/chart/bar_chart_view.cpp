// SPDX-License-Identifier: GPL-3.0-or-later
// 3D bars of the chart matrix: x along the columns, y along the rows, the value upwards.
#include "qt/chart/bar_chart_view.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QWidget>
#include <QWindow>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>
#include <algorithm>

namespace tavik {
namespace {

QStringList ToQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list.append(QString::fromStdString(text));
    return list;
}

// Labels of the value axis in the user's locale with a fixed number of decimals. The lowest tick
// stands on the floor beside the last labels of the grid axes, so it stays unlabelled.
class ValueLabels : public QValue3DAxisFormatter {
  public:
    explicit ValueLabels(int decimals) : decimals_(decimals) {}

  protected:
    QValue3DAxisFormatter* createNewInstance() const override { return new ValueLabels(decimals_); }
    void populateCopy(QValue3DAxisFormatter& copy) const override {
        QValue3DAxisFormatter::populateCopy(copy);
        static_cast<ValueLabels&>(copy).decimals_ = decimals_;
    }
    void recalculate() override {
        QValue3DAxisFormatter::recalculate();
        if (!labelStrings().isEmpty()) labelStrings().front().clear();
    }
    QString stringForValue(qreal value, const QString&) const override {
        const QLocale locale;
        QString text = locale.toString(value, 'f', decimals_);
        // A value a rounding error away from zero reads as zero, without a sign.
        if (locale.toDouble(text) == 0) text = locale.toString(0.0, 'f', decimals_);
        return text;
    }

  private:
    int decimals_;
};

/// The 3D view is a window of its own inside the chart window: once a click has given it the
/// keyboard, Tab and Shift+Tab hand the keyboard back to the widgets around it.
class HandFocusBackOnTab : public QObject {
  public:
    explicit HandFocusBackOnTab(QWidget* container) : QObject(container), container_(container) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                HandBack(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    /// The chart window takes the keyboard back, on the next (or previous) control after the 3D
    /// view that Tab stops at.
    void HandBack(bool backwards) {
        QWidget* next = container_;
        do {
            next = backwards ? next->previousInFocusChain() : next->nextInFocusChain();
        } while (next != container_ && !TakesTab(next));
        if (QWindow* window = container_->window()->windowHandle()) window->requestActivate();
        next->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }

    bool TakesTab(const QWidget* widget) const {
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
               widget->isVisibleTo(container_->window());
    }

    QWidget* container_;
};

}  // namespace

BarChartView::BarChartView(Q3DBars* graph, QWidget* parent)
    : graph_(graph), series_(new QBar3DSeries), container_(nullptr) {
    graph_->setLocale(QLocale());
    graph_->activeTheme()->setType(Q3DTheme::ThemeQt);
    graph_->activeTheme()->setLabelBackgroundEnabled(false);
    graph_->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    graph_->setSelectionMode(QAbstract3DGraph::SelectionItem);
    graph_->setBarSpacing(QSizeF(0.25, 0.25));
    // Flatter than the default, so the plate and the field's shape both fit the view.
    graph_->setAspectRatio(3.0);

    graph_->columnAxis()->setTitleVisible(true);
    graph_->rowAxis()->setTitleVisible(true);
    graph_->valueAxis()->setTitleVisible(true);
    // Titles and labels turn towards the viewer, so they read the right way round.
    graph_->valueAxis()->setTitleFixed(false);
    graph_->valueAxis()->setLabelAutoRotation(90);

    // Colour by value across the whole range, so the shape of the field reads at first glance.
    QLinearGradient gradient;
    gradient.setColorAt(0.0, QColor(0x1f, 0x4e, 0xa8));
    gradient.setColorAt(0.5, QColor(0xe8, 0xe8, 0xd8));
    gradient.setColorAt(1.0, QColor(0xc0, 0x30, 0x20));
    series_->setBaseGradient(gradient);
    series_->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    series_->setMesh(QAbstract3DSeries::MeshBar);
    series_->setItemLabelFormat(QStringLiteral("x = @colLabel, y = @rowLabel: @valueLabel"));
    graph_->addSeries(series_);

    container_ = QWidget::createWindowContainer(graph_, parent);
    container_->setObjectName(QStringLiteral("BarChart"));
    graph_->installEventFilter(new HandFocusBackOnTab(container_));
    ShowWholePlate();
}

void BarChartView::ShowWholePlate() {
    // From the front left corner (x = 0, y = 0) and somewhat above, far enough for the whole plate
    // and its labels.
    graph_->scene()->activeCamera()->setCameraPosition(30.0f, 55.0f, 75.0f);
}

void BarChartView::ShowMatrix(const ChartMatrix& matrix, const ChartAxes& axes) {
    auto* rows = new QBarDataArray;
    rows->reserve(matrix.rows);
    for (int row = 0; row < matrix.rows; ++row) {
        auto* line = new QBarDataRow(matrix.cols);
        for (int column = 0; column < matrix.cols; ++column) {
            (*line)[column].setValue(matrix.at(row, column));
        }
        rows->append(line);
    }
    series_->dataProxy()->resetArray(rows, ToQt(axes.RowLabels), ToQt(axes.ColumnLabels));

    graph_->columnAxis()->setTitle(QString::fromStdString(axes.ColumnTitle));
    graph_->rowAxis()->setTitle(QString::fromStdString(axes.RowTitle));
    // One unlabelled step below the data lifts the value labels off the floor, where the grid
    // axes' labels end.
    const float floor = static_cast<float>(axes.Values.Min - axes.Values.Step);
    QValue3DAxis* values = graph_->valueAxis();
    values->setTitle(QString::fromStdString(axes.ValueTitle));
    values->setFormatter(new ValueLabels(axes.ValueDecimals));
    values->setRange(floor, axes.Values.Max);
    values->setSegmentCount(std::max(axes.Values.Segments, 1) + 1);
    values->setSubSegmentCount(1);
    // The bars stand on the bottom of the range, so their tops trace the field as a surface that
    // reads from above whatever the sign of the values (a trough for the deflection).
    graph_->setFloorLevel(floor);
    // Bars as wide along x as the grid spacing is, so a long plate looks long.
    graph_->setBarThickness(static_cast<float>(std::clamp(axes.ColumnToRowSpacing, 0.2, 5.0)));
    graph_->clearSelection();
}

QImage BarChartView::Picture(QSize size) { return graph_->renderToImage(4, size); }

}  // namespace tavik
