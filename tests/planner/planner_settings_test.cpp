// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include <QtTest>
class T : public QObject { Q_OBJECT };
QTEST_MAIN(T)
#include "planner_settings_test.moc"
