// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <vector>

#include "compare/comparison.h"
#include "compare/figure_catalogue.h"

namespace planner {

// The figures of a comparison as a table: one row per figure of compare's catalogue that the
// table shows, one column per display, every value the catalogue's (never computed again
// here: only written with the interface's separator).
class TFiguresModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The decimal separator the figures are written with, the point unless told; the next
    // comparison shown takes it.
    void SetSeparator(char separator) { m_separator = separator; }

    // What a new comparison changed: the rows or columns, after which a view sizes every
    // column anew, or only values, in those cells.
    struct TCell {
        int Row = 0;
        int Column = 0;
    };
    struct TChange {
        bool Shape = false;
        std::vector<TCell> Cells;
    };
    // Shows the comparison's figures.
    TChange SetComparison(const compare::TComparison& comparison, const QStringList& names);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The whole table as tab-separated lines, headers first, for the clipboard.
    QString Text() const;
    // The chosen cells the same way: the rows and columns that hold one, each with its
    // headers.
    QString Text(const QModelIndexList& cells) const;
    // The row labels in order, for tests and screen readers.
    QStringList RowLabels() const;

private:
    // The labels' translation context, the one lupdate reads from the catalogue.
    static constexpr const char* kContext = "planner::TFiguresModel";
    QString Cell(const compare::TFigure& figure, const compare::TFigureValue& value) const;

    struct TRow {
        QString Label;
        std::vector<QString> Values;  // one per display, "" where it has none
    };
    std::vector<TRow> m_rows;
    QStringList m_names;
    char m_separator = '.';
};

}  // namespace planner
