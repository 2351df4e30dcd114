// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Each file of the peer picture suites (BMP Suite, libjpeg-turbo's and Qt's test images) as the
// 4:3 sample picture of a default run, in the windows as the program builds them: the settings
// file names it, "Calcular" runs, the drawing window paints, and what the user then sees (the
// picture, or the error box with its message) must be what peer_picture_outcomes.h records.
//
// The suites stay where they are (ORVALEN_PEER_PICTURES); without them the test is skipped.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include "drawing/picture.h"
#include "peer_picture_outcomes.h"
#include "windows_fixture.h"

namespace {

bool SuitesPresent() {
    return !QString(ORVALEN_PEER_PICTURES).isEmpty() && QDir(ORVALEN_PEER_PICTURES).exists();
}

}  // namespace

class PeerPicturesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void TheTableListsEverySuiteFile();
    void EachFileShowsItsRecordedOutcome_data();
    void EachFileShowsItsRecordedOutcome();
};

void PeerPicturesWindowTest::init() {
    if (!SuitesPresent()) {
        QSKIP("the peer picture suites are not at '" ORVALEN_PEER_PICTURES
              "' (set ORVALEN_PEER_PICTURES)");
    }
}

void PeerPicturesWindowTest::TheTableListsEverySuiteFile() {
    const QDir folder(ORVALEN_PEER_PICTURES);
    QSet<QString> onDisk;
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = folder.relativeFilePath(files.next());
        if (path != QStringLiteral("SOURCES.md")) onDisk.insert(path);
    }
    QSet<QString> listed;
    for (const orvalen_test::TPeerPictureOutcome& row : orvalen_test::kPeerPictureOutcomes) {
        listed.insert(QString::fromUtf8(row.path));
    }
    QCOMPARE(QStringList((onDisk - listed).values()), QStringList());
    QCOMPARE(QStringList((listed - onDisk).values()), QStringList());
}

void PeerPicturesWindowTest::EachFileShowsItsRecordedOutcome_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("outcome");
    for (const orvalen_test::TPeerPictureOutcome& row : orvalen_test::kPeerPictureOutcomes) {
        QTest::newRow(row.path) << QDir(ORVALEN_PEER_PICTURES).filePath(row.path)
                                << QString::fromUtf8(row.outcome);
    }
}

void PeerPicturesWindowTest::EachFileShowsItsRecordedOutcome() {
    QFETCH(QString, path);
    QFETCH(QString, outcome);
    orvalen_test::TWindows windows("[GERAL]\nImagemStandard=" + QFile::encodeName(path) + "\n");
    orvalen_test::TErrorRecorder errors;
    ui::RunHandler([&windows] { windows.form2->CalcularComparacao(); });
    // A JPEG decodes while it is first painted, and its error box opens once the paint is over.
    windows.form2->grab();
    QCoreApplication::processEvents();

    const drawing::TPicture& picture = windows.form2->SamplePicture().Image1;
    QString seen;
    if (!errors.messages.isEmpty()) {
        seen = errors.messages.join(QStringLiteral(" | "));
    } else if (windows.form2->Model().Image1.Visible && !picture.IsEmpty()) {
        seen = QStringLiteral("shown %1x%2").arg(picture.Width()).arg(picture.Height());
    } else {
        seen = QStringLiteral("nothing shown, no error");
    }
    QCOMPARE(seen, outcome);
}

ORVALEN_UI_TEST_MAIN(PeerPicturesWindowTest)
#include "peer_pictures_window_test.moc"
