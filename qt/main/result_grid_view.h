// SPDX-License-Identifier: GPL-3.0-or-later
// The grid that shows the results table: a table view whose fixed rows and columns stay in view
// while the rest scrolls, with selection colours that can be set like the grid's own.
#pragma once

#include <QColor>
#include <QTableView>

namespace tavik {

class ResultTableModel;

class ResultGridView : public QTableView {
    Q_OBJECT
  public:
    explicit ResultGridView(QWidget* parent = nullptr);

    /// Shows `model`; the view and its fixed-part overlays share it and one selection.
    void SetResultModel(ResultTableModel* model);

    /// Text and background colour of the selected cells.
    void SetSelectionColours(const QColor& text, const QColor& background);
    void SetSelectionTextColour(const QColor& text);
    QColor selectionTextColour() const { return selectionText_; }
    QColor selectionBackgroundColour() const { return selectionBackground_; }

    /// Makes (row, column) the current cell and the selection rows firstRow..lastRow of the column,
    /// without scrolling.
    void SelectCells(int firstRow, int lastRow, int column);
    /// Makes (row, column) the current and only selected cell, without scrolling.
    void SelectCell(int row, int column);
    /// Scrolls so that the cell is visible and not hidden under the fixed rows or columns.
    void ShowCell(int row, int column);

    /// Widths of the columns in pixels.
    void SetColumnWidths(const QList<int>& widths);

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTableView* MakeOverlay();
    void LayOutOverlays();
    void ApplyPalette();

    ResultTableModel* model_ = nullptr;
    QTableView* top_ = nullptr;     // the fixed rows, scrolling sideways with the grid
    QTableView* left_ = nullptr;    // the fixed columns, scrolling up and down with the grid
    QTableView* corner_ = nullptr;  // where fixed rows and columns meet; never scrolls
    QColor selectionText_;
    QColor selectionBackground_;
    bool scrollOnCurrentChange_ = true;
};

}  // namespace tavik
