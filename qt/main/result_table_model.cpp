// SPDX-License-Identifier: GPL-3.0-or-later
// The results table as a Qt model.
#include "qt/main/result_table_model.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace tavik {

namespace {
constexpr int kEmptyGridRows = 2;
constexpr int kEmptyGridColumns = 2;
}  // namespace

ResultTableModel::ResultTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultTableModel::SetTable(ResultTable table) {
    beginResetModel();
    table_ = std::move(table);
    filled_ = true;
    fixedRows_ = ResultTable::kHeaderRows;
    fixedColumns_ = ResultTable::kHeaderColumns;
    endResetModel();
}

int ResultTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return filled_ ? table_.rows() : kEmptyGridRows;
}

int ResultTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return filled_ ? table_.columns() : kEmptyGridColumns;
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            if (!filled_) return QString();
            return QString::fromStdString(table_.cell(index.row(), index.column()));
        case Qt::TextAlignmentRole:
            // Numbers stand right-aligned, so their decimal separators line up; headings centred.
            if (index.row() < fixedRows_) return QVariant::fromValue(Qt::AlignCenter);
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (isFixed(index)) return QBrush(QGuiApplication::palette().color(QPalette::Button));
            return {};
        default:
            return {};
    }
}

Qt::ItemFlags ResultTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace tavik
