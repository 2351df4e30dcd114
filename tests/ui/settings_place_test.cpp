// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Where the program finds its settings file, and that it reads it once, at start-up, and never
// writes it.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/radio_group.h"
#include "windows_fixture.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

class SettingsPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void TheUsersFileIsReadOnceAndNeverWritten();
    void AFileBesideTheProgramComesFirst();

private:
    QTemporaryDir m_config;
    QString m_userFile;
    QByteArray m_savedConfigHome;
};

void SettingsPlaceTest::init() {
    QVERIFY(m_config.isValid());
    QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("orvalen")));
    m_userFile = m_config.filePath(QStringLiteral("orvalen/orvalen.INI"));
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void SettingsPlaceTest::cleanup() { qputenv("XDG_CONFIG_HOME", m_savedConfigHome); }

void SettingsPlaceTest::TheUsersFileIsReadOnceAndNeverWritten() {
    const QByteArray text = "[GERAL]\r\nImagemWide1=/p/wide.jpg\r\n";
    WriteAll(m_userFile, text);
    orvalen_test::TWindows w;
    QCOMPARE(w.form2->SamplePicture().ImagemWide1, std::string("/p/wide.jpg"));

    // A change after start-up is not seen, and nothing the program does writes the file.
    const QByteArray changed = "[GERAL]\nImagemWide1=/p/changed.jpg\n";
    WriteAll(m_userFile, changed);
    w.ShowMainWindow();
    w.form1->btnCalcular->click();
    w.form2->rgpAspectoImagem->SetItemIndex(1);
    w.form2->CalcularComparacao();
    QCOMPARE(w.form2->SamplePicture().ImagemWide1, std::string("/p/wide.jpg"));
    QCOMPARE(ReadAll(m_userFile), changed);
}

void SettingsPlaceTest::AFileBesideTheProgramComesFirst() {
    WriteAll(m_userFile, "[GERAL]\nImagemStandard=/p/user.jpg\nImagemWide2=/p/user-scope.jpg\n");
    orvalen_test::TWindows w("[GERAL]\nImagemStandard=/p/beside.jpg\n");
    QCOMPARE(w.form2->SamplePicture().ImagemStandard, std::string("/p/beside.jpg"));
    // Nothing is taken from the user's file, even for a key the file beside lacks.
    QCOMPARE(w.form2->SamplePicture().ImagemWide2, std::string());
}

ORVALEN_UI_TEST_MAIN(SettingsPlaceTest)
#include "settings_place_test.moc"
