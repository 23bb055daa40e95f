/*
 * Reads the screen spec from the environment variable or the default and writes an
 * offscreen-platform config file with that width and height. It sets QT_QPA_PLATFORM to that file
 * and, when a scale is given, sets QT_SCALE_FACTOR. Only then does it build the QApplication and
 * run Test. The variables must be set before the application exists. A malformed spec or an
 * unwritable config returns 2.
 */
#pragma once

// Runs a widget test on an offscreen screen of a given size and scale, as
// ZAVO_TEST_SCREEN says (WIDTHxHEIGHT or WIDTHxHEIGHT@SCALE), or the default.

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

template <typename Test> int run_on_test_screen(int argc, char* argv[], const char* default_screen) {
    const QString wanted = qEnvironmentVariable("ZAVO_TEST_SCREEN", default_screen);
    const QRegularExpressionMatch screen = QRegularExpression(R"(^(\d+)x(\d+)(?:@([\d.]+))?$)").match(wanted);
    if (!screen.hasMatch()) {
        qCritical("ZAVO_TEST_SCREEN must be WIDTHxHEIGHT or WIDTHxHEIGHT@SCALE, not %s", qPrintable(wanted));
        return 2;
    }
    // The folder lives until the function returns, so the config file outlasts qExec.
    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(QString(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,
                                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(screen.captured(1), screen.captured(2))
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    if (!screen.captured(3).isEmpty())
        qputenv("QT_SCALE_FACTOR", screen.captured(3).toUtf8());

    QApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
