// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "planner/figures_model.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "engine/number_text.h"
#include "planner/plan.h"

namespace planner {

namespace {

using compare::TComparedDisplay;
using engine::TExtended;

}  // namespace

TFiguresModel::TChange TFiguresModel::SetComparison(const compare::TComparison& c,
                                                    const QStringList& names) {
    const char separator = m_separator;
    const auto Two = [separator](TExtended value) {
        return QString::fromStdString(engine::TwoDecimalForm(value, separator));
    };
    const auto General = [separator](TExtended value) {
        return QString::fromStdString(engine::GeneralForm(value, separator));
    };
    const auto Optional = [Two](const std::optional<TExtended>& value) {
        return value ? Two(*value) : QString();
    };
    // What was typed, as the fields show it.
    const auto Shown = [separator](const std::string& text) {
        return QString::fromStdString(FieldText(text, separator));
    };
    std::vector<TRow> rows;
    const TExtended inch = c.MillimetresPerInch;
    const auto add = [&](const QString& label,
                         const std::function<QString(const TComparedDisplay&)>& value) {
        TRow row{label, {}};
        bool any = false;
        for (const TComparedDisplay& d : c.Displays) {
            row.Values.push_back(value(d));
            any = any || !row.Values.back().isEmpty();
        }
        if (any) rows.push_back(std::move(row));
    };
    const auto found = [](const TComparedDisplay& d) { return d.Figures.Found; };
    add(tr("Input"), [Shown](const TComparedDisplay& d) { return Shown(d.Argument.Text); });
    add(tr("Diagonal (mm)"), [&](const TComparedDisplay& d) { return Two(d.Figures.Diagonal); });
    add(tr("Diagonal (in)"),
        [&](const TComparedDisplay& d) { return Two(TExtended(d.Figures.Diagonal) / inch); });
    add(tr("Ratio"), [Shown, General](const TComparedDisplay& d) {
        return QStringLiteral("%1 (%2)").arg(Shown(d.Argument.RatioText),
                                             General(d.Argument.Ratio));
    });
    add(tr("Width (mm)"),
        [&](const TComparedDisplay& d) { return found(d) ? Two(d.Figures.Width) : QString(); });
    add(tr("Height (mm)"), [&](const TComparedDisplay& d) {
        return found(d) ? Two(d.Figures.Height) : tr("no height found");
    });
    add(tr("Area (mm²)"),
        [&](const TComparedDisplay& d) { return QString::number(d.Figures.Area); });
    add(tr("Two side by side, diagonal (mm)"), [&](const TComparedDisplay& d) {
        return found(d) ? Two(d.SideBySideDiagonal) : QString();
    });
    add(tr("Four tiled 2 x 2, diagonal (mm)"),
        [&](const TComparedDisplay& d) { return found(d) ? Two(d.TileDiagonal) : QString(); });
    add(tr("Area, % of the largest"),
        [&](const TComparedDisplay& d) { return Optional(d.AreaPercentOfLargest); });
    add(tr("Width against the largest (mm)"),
        [&](const TComparedDisplay& d) { return Two(d.WidthDifference); });
    add(tr("Height against the largest (mm)"),
        [&](const TComparedDisplay& d) { return Two(d.HeightDifference); });
    add(tr("Resolution (pixels)"), [&](const TComparedDisplay& d) {
        if (!d.Argument.Resolution) return QString();
        return QStringLiteral("%1 x %2")
            .arg(d.Argument.Resolution->Width)
            .arg(d.Argument.Resolution->Height);
    });
    add(tr("Pixels per inch"),
        [&](const TComparedDisplay& d) { return Optional(d.PixelsPerInch); });
    add(tr("Pixels per millimetre"),
        [&](const TComparedDisplay& d) { return Optional(d.PixelsPerMillimetre); });
    if (c.Figures.Distance) {
        add(tr("Viewing distance (mm)"), [&](const TComparedDisplay& d) {
            return d.Viewing ? Two(d.Viewing->Angles.Distance) : QString();
        });
        add(tr("Field of view across (°)"), [&](const TComparedDisplay& d) {
            return d.Viewing ? Two(d.Viewing->Angles.HorizontalFov) : QString();
        });
        add(tr("Field of view down (°)"), [&](const TComparedDisplay& d) {
            return d.Viewing ? Two(d.Viewing->Angles.VerticalFov) : QString();
        });
        add(tr("Field of view, diagonal (°)"), [&](const TComparedDisplay& d) {
            return d.Viewing ? Two(d.Viewing->Angles.DiagonalFov) : QString();
        });
        add(tr("Pixels per degree at the centre"), [&](const TComparedDisplay& d) {
            return d.Viewing ? Optional(d.Viewing->PixelsPerDegreeCentre) : QString();
        });
        add(tr("Pixels per degree on average"), [&](const TComparedDisplay& d) {
            return d.Viewing ? Optional(d.Viewing->PixelsPerDegreeAverage) : QString();
        });
    }
    // The recommended distances, one row per angle the comparison holds.
    std::vector<double> angles;
    for (const TComparedDisplay& d : c.Displays) {
        if (d.RecommendedDistances.size() > angles.size()) {
            angles.clear();
            for (const compare::TRecommendedDistance& r : d.RecommendedDistances) {
                angles.push_back(r.Degrees);
            }
        }
    }
    for (std::size_t a = 0; a < angles.size(); ++a) {
        add(tr("Distance for %1° across (mm)").arg(General(angles[a])),
            [&, a](const TComparedDisplay& d) {
                return a < d.RecommendedDistances.size() ? Two(d.RecommendedDistances[a].Distance)
                                                         : QString();
            });
    }
    add(tr("Distance where pixels blend (mm)"),
        [&](const TComparedDisplay& d) { return Optional(d.AcuityDistance); });
    add(tr("Curve radius (mm)"),
        [&](const TComparedDisplay& d) { return d.Curve ? Two(d.Curve->Radius) : QString(); });
    add(tr("Curved width along the arc (mm)"),
        [&](const TComparedDisplay& d) { return d.Curve ? Two(d.Curve->Arc) : QString(); });
    add(tr("Curved width, chord (mm)"),
        [&](const TComparedDisplay& d) { return d.Curve ? Two(d.Curve->Chord) : QString(); });
    add(tr("Curve depth (mm)"),
        [&](const TComparedDisplay& d) { return d.Curve ? Two(d.Curve->Depth) : QString(); });
    add(tr("Outer width with bezels (mm)"), [&](const TComparedDisplay& d) {
        return d.OuterSize ? Two(d.OuterSize->Width) : QString();
    });
    add(tr("Outer height with bezels (mm)"), [&](const TComparedDisplay& d) {
        return d.OuterSize ? Two(d.OuterSize->Height) : QString();
    });
    add(tr("Content width (mm)"),
        [&](const TComparedDisplay& d) { return d.Content ? Two(d.Content->Width) : QString(); });
    add(tr("Content height (mm)"),
        [&](const TComparedDisplay& d) { return d.Content ? Two(d.Content->Height) : QString(); });
    add(tr("Content bars"), [&](const TComparedDisplay& d) {
        if (!d.Content) return QString();
        switch (d.Content->Bars) {
            case engine::BarKind::Letterbox:
                return tr("letterbox, %1 mm each").arg(Two(d.Content->Bar));
            case engine::BarKind::Pillarbox:
                return tr("pillarbox, %1 mm each").arg(Two(d.Content->Bar));
            case engine::BarKind::None:
                break;
        }
        return tr("none");
    });
    add(tr("Content, % of the screen"), [&](const TComparedDisplay& d) {
        return d.Content ? Two(d.Content->ScreenSharePercent) : QString();
    });
    add(tr("Equivalent diagonal, same height (in)"), [&](const TComparedDisplay& d) {
        return d.Equivalent ? Two(d.Equivalent->SameHeight / inch) : QString();
    });
    add(tr("Equivalent diagonal, same width (in)"), [&](const TComparedDisplay& d) {
        return d.Equivalent ? Two(d.Equivalent->SameWidth / inch) : QString();
    });
    add(tr("Equivalent diagonal, same area (in)"), [&](const TComparedDisplay& d) {
        return d.Equivalent ? Two(d.Equivalent->SameArea / inch) : QString();
    });
    // The same rows and columns: only the values change, and the views keep their sizes.
    bool sameShape = names == m_names && rows.size() == m_rows.size();
    for (std::size_t i = 0; sameShape && i < rows.size(); ++i) {
        sameShape = rows[i].Label == m_rows[i].Label;
    }
    TChange change;
    if (sameShape) {
        // Each display's changed rows, so that a view repaints only those cells.
        const std::vector<TRow> old = std::exchange(m_rows, std::move(rows));
        for (int column = 0; column < columnCount(); ++column) {
            const auto c = static_cast<std::size_t>(column);
            int first = -1;
            int last = -1;
            for (std::size_t row = 0; row < m_rows.size(); ++row) {
                if (m_rows[row].Values[c] == old[row].Values[c]) continue;
                if (first < 0) first = static_cast<int>(row);
                last = static_cast<int>(row);
                change.Cells.push_back({last, column});
            }
            if (first >= 0) emit dataChanged(index(first, column), index(last, column));
        }
        return change;
    }
    beginResetModel();
    m_names = names;
    m_rows = std::move(rows);
    endResetModel();
    change.Shape = true;
    return change;
}

int TFiguresModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TFiguresModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant TFiguresModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const TRow& row = m_rows[static_cast<std::size_t>(index.row())];
    const QString& value = row.Values[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return value;
        case Qt::AccessibleTextRole:
            // A screen reader hears which figure of which display it is on.
            return QStringLiteral("%1, %2: %3")
                .arg(m_names[index.column()], row.Label, value.isEmpty() ? tr("not given") : value);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant TFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    if (orientation == Qt::Horizontal) {
        return section >= 0 && section < m_names.size() ? QVariant(m_names[section]) : QVariant();
    }
    return section >= 0 && section < rowCount()
               ? QVariant(m_rows[static_cast<std::size_t>(section)].Label)
               : QVariant();
}

QString TFiguresModel::Text() const {
    QString text = tr("Figure");
    for (const QString& name : m_names) text += QLatin1Char('\t') + name;
    text += QLatin1Char('\n');
    for (const TRow& row : m_rows) {
        text += row.Label;
        for (const QString& value : row.Values) text += QLatin1Char('\t') + value;
        text += QLatin1Char('\n');
    }
    return text;
}

QString TFiguresModel::Text(const QModelIndexList& cells) const {
    std::vector<int> rows;
    std::vector<int> columns;
    for (const QModelIndex& cell : cells) {
        if (!cell.isValid() || cell.model() != this) continue;
        rows.push_back(cell.row());
        columns.push_back(cell.column());
    }
    const auto unique = [](std::vector<int>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    unique(rows);
    unique(columns);
    if (rows.empty()) return {};
    QString text = tr("Figure");
    for (const int column : columns) text += QLatin1Char('\t') + m_names[column];
    text += QLatin1Char('\n');
    for (const int row : rows) {
        const TRow& r = m_rows[static_cast<std::size_t>(row)];
        text += r.Label;
        for (const int column : columns) {
            text += QLatin1Char('\t') + r.Values[static_cast<std::size_t>(column)];
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QStringList TFiguresModel::RowLabels() const {
    QStringList labels;
    for (const TRow& row : m_rows) labels.push_back(row.Label);
    return labels;
}

}  // namespace planner
