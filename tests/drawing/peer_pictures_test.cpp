// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The public picture suites made by others (BMP Suite, libjpeg-turbo's and Qt's test images),
// each file loaded and drawn as the drawing window does, once in each of two processes whose
// heaps start out filled differently. A pixel the program takes from memory it never wrote,
// instead of from the file or a fixed rule, comes out different in the two.
//
// The suites stay where they are (ORVALEN_PEER_PICTURES); without them the test is skipped.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace {

constexpr int kSuiteFiles = 152;
constexpr int kDecodeTimeoutMs = 240 * 1000;

// glibc fills each block malloc hands out with the complement of MALLOC_PERTURB_ (blocks up
// to the mmap threshold, raised here to the largest allowed, 32 MiB, so that every picture of
// the suites comes from the heap); AddressSanitizer fills its blocks with malloc_fill_byte,
// up to max_malloc_fill_size.
QProcessEnvironment HeapFilledWith(int fillByte) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MALLOC_PERTURB_", QString::number(fillByte));
    environment.insert("MALLOC_MMAP_THRESHOLD_", QString::number(32 * 1024 * 1024));
    QString asan = environment.value("ASAN_OPTIONS");
    if (!asan.isEmpty()) asan += ':';
    asan += QString("malloc_fill_byte=%1:max_malloc_fill_size=%2").arg(fillByte).arg(1 << 30);
    environment.insert("ASAN_OPTIONS", asan);
    return environment;
}

QStringList DecodeSuites(int fillByte) {
    QProcess process;
    process.setProcessEnvironment(HeapFilledWith(fillByte));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(ORVALEN_PEER_PICTURE_DECODE, {ORVALEN_PEER_PICTURES});
    if (!process.waitForFinished(kDecodeTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the decoding process did not finish";
        return {};
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

TEST(PeerPictures, DecodeToTheSamePixelsWhateverTheHeapHeld) {
    if (QString(ORVALEN_PEER_PICTURES).isEmpty() || !QDir(ORVALEN_PEER_PICTURES).exists()) {
        GTEST_SKIP() << "the peer picture suites are not at '" ORVALEN_PEER_PICTURES
                        "' (set ORVALEN_PEER_PICTURES)";
    }
    const QStringList first = DecodeSuites(0x55);
    const QStringList second = DecodeSuites(0xAA);
    ASSERT_EQ(first.size(), kSuiteFiles);
    ASSERT_EQ(second.size(), kSuiteFiles);
    QStringList differing;
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (first[i] != second[i]) differing.append(first[i] + "\n  vs " + second[i]);
    }
    EXPECT_TRUE(differing.isEmpty()) << differing.size() << " files differ:\n"
                                     << differing.join('\n').toStdString();
}
