// SPDX-License-Identifier: GPL-3.0-or-later
// The results grid with fixed rows and columns.
#include "qt/main/result_grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

#include "qt/main/result_table_model.h"

namespace tavik {

namespace {

void ConfigureLikeGrid(QTableView* view) {
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->setTabKeyNavigation(false);  // Tab leaves the grid for the next control
}

/// A view of the fixed rows or columns: it scrolls only with the grid, never to a cell of its own.
class FixedPartView : public QTableView {
  public:
    using QTableView::QTableView;
    void scrollTo(const QModelIndex&, ScrollHint) override {}
};

}  // namespace

ResultGridView::ResultGridView(QWidget* parent) : QTableView(parent) {
    ConfigureLikeGrid(this);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QPalette start = QApplication::palette(this);
    selectionText_ = start.color(QPalette::HighlightedText);
    selectionBackground_ = start.color(QPalette::Highlight);

    top_ = MakeOverlay();
    left_ = MakeOverlay();
    corner_ = MakeOverlay();

    // Keep the overlays scrolled with the grid, both ways, so a wheel turned over an overlay and
    // the grid's own scroll bars agree.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, top_->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(top_->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, left_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(left_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(top_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value()); });
    connect(left_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { left_->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                for (QTableView* overlay : {top_, left_, corner_})
                    overlay->setColumnWidth(section, size);
                LayOutOverlays();
            });
    ApplyPalette();
}

QTableView* ResultGridView::MakeOverlay() {
    auto* overlay = new FixedPartView(this);
    ConfigureLikeGrid(overlay);
    overlay->setAutoScroll(false);
    overlay->setFocusPolicy(Qt::NoFocus);
    overlay->setSelectionMode(QAbstractItemView::NoSelection);
    overlay->setFrameShape(QFrame::NoFrame);
    overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->viewport()->installEventFilter(this);
    return overlay;
}

void ResultGridView::SetResultModel(ResultTableModel* model) {
    model_ = model;
    setModel(model);
    for (QTableView* overlay : {top_, left_, corner_}) {
        overlay->setModel(model);
        overlay->setSelectionModel(selectionModel());
        overlay->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        overlay->verticalHeader()->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
    }
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        for (QTableView* overlay : {top_, left_, corner_}) {
            overlay->verticalHeader()->setDefaultSectionSize(
                verticalHeader()->defaultSectionSize());
            for (int c = 0; c < model_->columnCount(); ++c)
                overlay->setColumnWidth(c, columnWidth(c));
        }
        LayOutOverlays();
    });
    LayOutOverlays();
}

void ResultGridView::SetColumnWidths(const QList<int>& widths) {
    for (int c = 0; c < widths.size(); ++c) setColumnWidth(c, widths[c]);
    LayOutOverlays();
}

void ResultGridView::SetSelectionColours(const QColor& text, const QColor& background) {
    selectionText_ = text;
    selectionBackground_ = background;
    ApplyPalette();
}

void ResultGridView::SetSelectionTextColour(const QColor& text) {
    selectionText_ = text;
    ApplyPalette();
}

void ResultGridView::ApplyPalette() {
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, selectionBackground_);
        colours.setColor(group, QPalette::HighlightedText, selectionText_);
    }
    setPalette(colours);
    for (QTableView* overlay : {top_, left_, corner_}) {
        if (overlay) overlay->setPalette(colours);
    }
    viewport()->update();
}

void ResultGridView::SelectCells(int firstRow, int lastRow, int column) {
    if (!model_) return;
    const QModelIndex first = model_->index(firstRow, column);
    const QModelIndex last = model_->index(lastRow, column);
    if (!first.isValid() || !last.isValid()) return;
    scrollOnCurrentChange_ = false;
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    scrollOnCurrentChange_ = true;
}

void ResultGridView::SelectCell(int row, int column) { SelectCells(row, row, column); }

void ResultGridView::ShowCell(int row, int column) {
    if (!model_) return;
    const QModelIndex index = model_->index(row, column);
    if (index.isValid()) scrollTo(index, EnsureVisible);
}

void ResultGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!scrollOnCurrentChange_ || !model_ || !index.isValid()) return;
    QTableView::scrollTo(index, hint);
    // The fixed rows and columns cover the top and left of the viewport: move a cell out from
    // under them.
    int fixedHeight = 0;
    for (int r = 0; r < model_->fixedRows(); ++r) fixedHeight += rowHeight(r);
    int fixedWidth = 0;
    for (int c = 0; c < model_->fixedColumns(); ++c) fixedWidth += columnWidth(c);
    const QRect cell = visualRect(index);
    if (index.row() >= model_->fixedRows() && cell.top() < fixedHeight)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (fixedHeight - cell.top()));
    if (index.column() >= model_->fixedColumns() && cell.left() < fixedWidth)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() -
                                        (fixedWidth - cell.left()));
}

void ResultGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    LayOutOverlays();
}

void ResultGridView::updateGeometries() {
    QTableView::updateGeometries();
    LayOutOverlays();
}

bool ResultGridView::eventFilter(QObject* watched, QEvent* event) {
    // The overlays never scroll on their own: the wheel goes to the grid.
    if (event->type() == QEvent::Wheel) {
        QApplication::sendEvent(viewport(), event);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void ResultGridView::LayOutOverlays() {
    if (!model_ || !top_) return;
    int fixedHeight = 0;
    for (int r = 0; r < model_->fixedRows() && r < model_->rowCount(); ++r)
        fixedHeight += rowHeight(r);
    int fixedWidth = 0;
    for (int c = 0; c < model_->fixedColumns() && c < model_->columnCount(); ++c)
        fixedWidth += columnWidth(c);
    const QRect area = viewport()->geometry();
    const int height = std::min(fixedHeight, area.height());
    const int width = std::min(fixedWidth, area.width());
    top_->setGeometry(area.x(), area.y(), area.width(), height);
    left_->setGeometry(area.x(), area.y(), width, area.height());
    corner_->setGeometry(area.x(), area.y(), width, height);
    top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    top_->verticalScrollBar()->setValue(0);
    left_->horizontalScrollBar()->setValue(0);
    corner_->verticalScrollBar()->setValue(0);
    corner_->horizontalScrollBar()->setValue(0);
    top_->raise();
    left_->raise();
    corner_->raise();
}

}  // namespace tavik
