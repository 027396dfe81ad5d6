// The program started where it has no usable display: one line on stderr that
// says what is missing and how to run it, and the documented exit code; no
// abort, no core dump.

#include "program/PlatformStart.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestNoDisplay : public QObject {
    Q_OBJECT

private slots:
    void endsWithOneLineAndItsExitCode_data()
    {
        QTest::addColumn<QString>("display");   // empty: unset
        QTest::addColumn<QString>("platform");  // empty: unset
        QTest::addColumn<QString>("missing");   // what the line says is missing

        QTest::newRow("DISPLAY not set") << ""
                                         << ""
                                         << "DISPLAY is not set";
        QTest::newRow("display that does not answer") << ":4711"
                                                      << ""
                                                      << "\":4711\" cannot be reached";
        QTest::newRow("unknown platform plugin") << ":4711"
                                                 << "nosuchplatform"
                                                 << "platform \"nosuchplatform\" cannot be started";
    }

    void endsWithOneLineAndItsExitCode()
    {
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QString, missing);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            environment.remove(name);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);

        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(SPOJOMER_PROGRAM, {});
        QVERIFY2(program.waitForFinished(60000), "the program did not end");

        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no abort, so no core dump
        QCOMPARE(program.exitCode(), NoDisplayExitCode);
        QCOMPARE(errors.count('\n'), 1);
        QVERIFY2(errors.endsWith('\n'), qPrintable(errors));
        QVERIFY2(errors.contains(missing), qPrintable(errors));
        QVERIFY2(errors.contains("desktop session") && errors.contains("QT_QPA_PLATFORM=offscreen"), qPrintable(errors));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNoDisplay)

#include "tst_nodisplay.moc"
