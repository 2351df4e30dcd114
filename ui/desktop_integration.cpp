// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/desktop_integration.h"

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace ui {

namespace {

// Gives top-level forms the window role through a factory that Qt queries by class name; null
// leaves the object to Qt's other factories.
QAccessibleInterface* FormAsWindow(const QString& className, QObject* object) {
    if (className != QLatin1String("ui::TForm1") && className != QLatin1String("ui::TForm2")) {
        return nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && widget->isWindow()
               ? new QAccessibleWidget(widget, QAccessible::Window)
               : nullptr;
}

}  // namespace

void AnnounceFormsAsWindows() {
    // A local static's initialiser runs on the first call only, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(FormAsWindow);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
