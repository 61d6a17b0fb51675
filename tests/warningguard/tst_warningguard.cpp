// The warning guard fails a test on what it was not told to expect, and only then: each case
// runs as a test function of its own in a child process, whose result the test reads.
#include "warningguard.h"

#include <QProcess>
#include <QtTest>

#include <thread>

namespace {

// Only the presence of this variable counts: `main()` checks whether it is set and never reads its
// value.
const char *const casesVariable = "QUILLMERE_WARNINGGUARD_CASES";

} // namespace

/// The cases, run in the child; each is one test function.
class GuardCases : public QObject
{
    Q_OBJECT

private slots:
    // Each child is a new process with empty guard state, and Qt Test runs this slot even when
    // only one function is named.
    void initTestCase() { WarningGuard::install(); }
    void quiet() { qDebug("a debug line is no failure"); }
    void unexpectedWarning() { qWarning("a stray warning"); }
    void unexpectedCritical() { qCritical("a stray critical message"); }
    void declaredWarning()
    {
        WarningGuard::expect(QtWarningMsg, "the declared warning");
        qWarning("the declared warning");
    }
    void declaredPattern()
    {
        WarningGuard::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^declared \\d+$")));
        qWarning("declared 42");
    }
    void declaredOnceWarnedTwice()
    {
        // The first warning uses up the single declaration. The second finds none left and is
        // recorded as "unexpected warning: said twice".
        WarningGuard::expect(QtWarningMsg, "said twice");
        qWarning("said twice");
        qWarning("said twice");
    }
    // The guard does not look for declarations left over; the failure comes from
    // `QTest::ignoreMessage()`, which `expect()` calls.
    void declaredButMissing() { WarningGuard::expect(QtWarningMsg, "never said"); }
    void allowedMessage()
    {
        // Unlike a declaration, an allowed pattern is not used up, so both messages pass.
        WarningGuard::allow(QRegularExpression(QStringLiteral("^engine noise")));
        qWarning("engine noise, said often");
        qWarning("engine noise, said often");
    }
    void warningFromAnotherThread()
    {
        // Off the main thread the handler only stores the message and queues its report. `join()`
        // makes sure it is stored before the macro below empties the list and fails the function.
        std::thread worker([] { qWarning("a warning of the worker"); });
        worker.join();
        QUILLMERE_VERIFY_NO_WARNINGS();
    }
    void pageError()
    {
        // Debug messages are checked only against the `failOn()` patterns; without this call the
        // line below would pass like the one in `quiet()`.
        WarningGuard::failOnPageErrors();
        qDebug("page: report.js:12 Uncaught TypeError: x is undefined");
    }
};

class TestWarningGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void judgesEachCase_data();
    /// Guards against a guard that lets a warning pass, or fails a test that declared it.
    void judgesEachCase();
};

void TestWarningGuard::judgesEachCase_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("passes");
    // Text the child must print; an empty string skips that check.
    QTest::addColumn<QString>("output");

    QTest::newRow("debug output") << QStringLiteral("quiet") << true << QString();
    QTest::newRow("undeclared warning") << QStringLiteral("unexpectedWarning") << false
                                        << QStringLiteral("unexpected warning: a stray warning");
    QTest::newRow("undeclared critical message")
        << QStringLiteral("unexpectedCritical") << false
        << QStringLiteral("unexpected critical: a stray critical message");
    QTest::newRow("declared warning") << QStringLiteral("declaredWarning") << true << QString();
    QTest::newRow("declared pattern") << QStringLiteral("declaredPattern") << true << QString();
    QTest::newRow("declared once, said twice") << QStringLiteral("declaredOnceWarnedTwice") << false
                                               << QStringLiteral("unexpected warning: said twice");
    // Only the message text is compared, since this failure is worded by Qt Test and lacks the
    // guard's "unexpected warning:" prefix.
    QTest::newRow("declared warning that never comes")
        << QStringLiteral("declaredButMissing") << false << QStringLiteral("never said");
    QTest::newRow("allowed noise") << QStringLiteral("allowedMessage") << true << QString();
    QTest::newRow("warning of another thread")
        << QStringLiteral("warningFromAnotherThread") << false
        << QStringLiteral("unexpected warning: a warning of the worker");
    QTest::newRow("script error on a page")
        << QStringLiteral("pageError") << false
        << QStringLiteral("unexpected debug: page: report.js:12 Uncaught TypeError");
}

void TestWarningGuard::judgesEachCase()
{
    QFETCH(QString, function);
    QFETCH(bool, passes);
    QFETCH(QString, output);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Added to a copy of the parent's environment, because the set passed to `QProcess` replaces
    // the inherited one.
    environment.insert(QLatin1String(casesVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Results and messages may go to either stream, so both are read as one text.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {function});
    QVERIFY(child.waitForFinished(60000));
    const QString text = QString::fromUtf8(child.readAll());
    // Comes before the exit code, which means nothing after a crash. `reportLeftOver()` aborts, so
    // a message reported only at program end stops here.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(text));
    // `qExec()` returns 0 when nothing failed: `quiet` must give 0, `unexpectedWarning` anything
    // else.
    QVERIFY2((child.exitCode() == 0) == passes, qPrintable(text));
    if (!output.isEmpty())
        QVERIFY2(text.contains(output), qPrintable(text));
}

int main(int argc, char **argv)
{
    // Needed in both roles: the parent asks it for the executable's path, and in the child the
    // handler queues other threads' reports on it.
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(casesVariable)) {
        GuardCases cases;
        // `argv` carries the function name given by the parent, so only that case runs.
        return QTest::qExec(&cases, argc, argv);
    }
    TestWarningGuard test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_warningguard.moc"
