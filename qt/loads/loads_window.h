// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Weitere Lasten" (Extras menu): a table of the loads beside the patch of the input
// fields, one row per load with its kind, name, direction and values, its refusal on the row, and
// a sketch of the plate with every load. A modal dialog on a copy of the loads: "Übernehmen"
// hands them to the inputs as typed fields are, "Abbrechen" (Escape) leaves the inputs as they
// were.
#pragma once

#include <QDialog>
#include <map>
#include <vector>

#include "core/records.h"

class QPushButton;
class QTableWidget;

namespace tavik {

class LoadsSketch;

class LoadsWindow : public QDialog {
    Q_OBJECT
  public:
    /// Columns of the table.
    enum Column { KindColumn, NameColumn, AlongColumn, FirstValueColumn, RefusalColumn = 8 };
    static constexpr int kValueColumns = RefusalColumn - FirstValueColumn;

    /// Edits the further loads of `present`, checked against its plate and shown in its units.
    explicit LoadsWindow(const PlateProblem& present, QWidget* parent = nullptr);

    /// The loads as edited; an unreadable value keeps the number it had.
    const std::vector<FurtherLoad>& loads() const { return problem_.FurtherLoads; }
    QTableWidget* table() const { return table_; }

    /// Adds a load of `kind` in the middle of the plate and selects its name.
    void AddLoad(LoadKind kind);
    /// Removes the load of the current row.
    void RemoveCurrentLoad();
    /// Commits `text` into a cell as the editor does: the kind and the direction by their index,
    /// the name as typed, values by the input rule.
    void Commit(int row, int column, const QString& text);

  private:
    void Refresh(int row);
    void RefreshAll();
    void FitColumns();
    /// Draws the sketch anew and describes it for screen readers.
    void UpdateSketch();
    QString RowRefusal(int row) const;

    PlateProblem problem_;
    /// Per row, the unreadable texts by column, shown as typed until they read.
    std::vector<std::map<int, QString>> unreadable_;
    QTableWidget* table_ = nullptr;
    LoadsSketch* sketch_ = nullptr;
    QPushButton* remove_ = nullptr;
};

}  // namespace tavik
