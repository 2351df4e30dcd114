// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "planner/exports.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include "compare/file_write.h"
#include "compare/output.h"
#include "compare/svg_drawing.h"
#include "planner/messages.h"
#include "planner/scale_view.h"

namespace planner {

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// Every export is saved as orvalen-compare saves its drawing: a regular file replaced whole,
// a link followed, and a device, FIFO or folder refused.
bool WriteText(const QString& path, const QByteArray& bytes, QString& error) {
    try {
        compare::SaveFile(QFile::encodeName(path).toStdString(), bytes.toStdString());
    } catch (const compare::FileError& e) {
        error = QString::fromStdString(TranslatedMessage(e.Reason()));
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
    // The picture is made in memory, so that the file is saved as the others are; the writer
    // says why it could not make it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(picture)) {
        error = writer.errorString();
        return false;
    }
    return WriteText(path, bytes, error);
}

}  // namespace planner
