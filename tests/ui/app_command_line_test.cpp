// zavo-calculator --help and --version answer on stdout with or without a
// display; an unknown option is refused with the usage.

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

struct run_result {
    int exit_status = -1;
    QString out;
    QString err;
};

run_result run_app(const QStringList& arguments, bool with_display) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (with_display)
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(ZAVO_APP_PATH, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class app_command_line_test : public QObject {
    Q_OBJECT

private slots:
    void help_and_version_print_to_stdout() {
        QFETCH(bool, display);
        const run_result help = run_app({"--help"}, display);
        QCOMPARE(help.exit_status, 0);
        QVERIFY2(help.out.startsWith("Usage: zavo-calculator [--data DIR] [FILE]\n"), qPrintable(help.out));
        QCOMPARE(help.err, QString());
        QCOMPARE(run_app({"-h"}, display).out, help.out);

        const run_result version = run_app({"--version"}, display);
        QCOMPARE(version.exit_status, 0);
        QVERIFY2(version.out.startsWith("zavo-calculator "), qPrintable(version.out));
        QCOMPARE(version.err, QString());

        const run_result unknown = run_app({"--frobnicate"}, display);
        QCOMPARE(unknown.exit_status, 2);
        QCOMPARE(unknown.out, QString());
        QVERIFY2(unknown.err.contains("frobnicate") && unknown.err.contains("Usage:"),
                 qPrintable(unknown.err));
    }
    void help_and_version_print_to_stdout_data() {
        QTest::addColumn<bool>("display");
        QTest::newRow("without a display") << false;
        QTest::newRow("with a display") << true;
    }
};

QTEST_GUILESS_MAIN(app_command_line_test)
#include "app_command_line_test.moc"
