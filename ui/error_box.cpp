// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>

#include "engine/errors.h"
#include "ui/activation.h"

namespace ui {

namespace {

const QString kClipboardRule = QStringLiteral("---------------------------");

}  // namespace

QString WithFinalPeriod(const QString& message) {
    if (!message.isEmpty() && engine::TakesFinalPeriod(message.back().unicode())) {
        return message + u'.';
    }
    return message;
}

QString ApplicationTitleFromPath(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ErrorBoxClipboardText(const QString& title, const QString& message) {
    // Windows pads the button caption with three blanks.
    return QStringList{kClipboardRule, title,          kClipboardRule,
                       message,        kClipboardRule, QStringLiteral("OK   "),
                       kClipboardRule, QString()}
        .join(u'\n');
}

std::unique_ptr<QMessageBox> CreateErrorBox(const QString& title, const QString& message,
                                            QWidget* owner) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, message, QMessageBox::Ok,
                                             owner);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    // Qt copies a message box with Ctrl+C only on Windows.
    auto* copy = new QShortcut(QKeySequence::Copy, box.get());
    copy->setContext(Qt::WindowShortcut);
    QObject::connect(copy, &QShortcut::activated, box.get(), [title, message] {
        QGuiApplication::clipboard()->setText(ErrorBoxClipboardText(title, message));
    });
    return box;
}

void ShowErrorBox(const QString& title, const QString& message) {
    const QPointer<QWidget> before = QApplication::activeWindow();
    // Owned by the window that was active, so that the window manager hands the focus back to
    // it once the box is gone (xfwm4 refuses a later request for it, as focus stealing, once
    // it has given the focus to a window of its choice).
    CreateErrorBox(title, message, before)->exec();
    // Some window managers still hand the focus to whichever window they pick.
    if (before && before->isVisible()) ActivateWindowNow(*before);
}

}  // namespace ui
