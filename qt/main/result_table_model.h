// SPDX-License-Identifier: GPL-3.0-or-later
// The results table as a Qt model: the texts of a ResultTable, or the grid's empty start state.
#pragma once

#include <QAbstractTableModel>

#include "core/result_table.h"

namespace tavik {

class ResultTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ResultTableModel(QObject* parent = nullptr);

    /// Shows `table`: its two header rows and two header columns become fixed.
    void SetTable(ResultTable table);

    int fixedRows() const { return fixedRows_; }
    int fixedColumns() const { return fixedColumns_; }
    bool hasDataRows() const { return filled_ && table_.hasDataRows(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    bool isFixed(const QModelIndex& index) const {
        return index.row() < fixedRows_ || index.column() < fixedColumns_;
    }

    ResultTable table_;
    bool filled_ = false;
    int fixedRows_ = 1;
    int fixedColumns_ = 1;
};

}  // namespace tavik
