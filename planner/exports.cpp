// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "planner/exports.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include "compare/output.h"
#include "compare/svg_drawing.h"
#include "planner/scale_view.h"

namespace planner {

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

bool WriteText(const QString& path, const QByteArray& bytes, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

QString CsvText(const compare::TComparison& comparison) {
    return FromStd(compare::OutputFormatNamed("csv")->Comparison(comparison, kPlanSeparator));
}

QString JsonText(const compare::TComparison& comparison) {
    return FromStd(compare::OutputFormatNamed("json")->Comparison(comparison, kPlanSeparator));
}

QString CommandText(const TPlan& plan) { return FromStd(CommandLine(plan)); }

bool ExportSvg(const compare::TComparison& comparison, const QString& path, QString& error) {
    return WriteText(path, QByteArray::fromStdString(compare::SvgDrawing(comparison)), error);
}

bool ExportCsv(const compare::TComparison& comparison, const QString& path, QString& error) {
    return WriteText(path, CsvText(comparison).toUtf8(), error);
}

bool ExportJson(const compare::TComparison& comparison, const QString& path, QString& error) {
    return WriteText(path, JsonText(comparison).toUtf8(), error);
}

bool ExportPng(const TScaleView& view, const QString& path, QString& error) {
    const QImage picture = view.Picture();
    if (picture.isNull()) {
        // A true-size view of a stadium screen: no picture of that many pixels can be made.
        // The text keeps the window's translation context, where it was first written.
        error = QCoreApplication::translate("planner::TPlannerWindow",
                                            "the view is too large for a picture (%1 x %2 pixels)")
                    .arg(view.width())
                    .arg(view.height());
        return false;
    }
    // The writer says why it could not write the picture; the file, why it could not be
    // opened or put in place.
    QSaveFile file(path);
    QImageWriter writer(&file, "PNG");
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (!writer.write(picture)) {
        error = writer.errorString();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace planner
