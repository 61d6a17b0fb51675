// One message handler for the tests: every warning or critical message that a test does not
// declare fails the test function during which it came.
//
// Use: WarningGuard::install() in initTestCase(), before anything that may warn. A message on
// the main thread fails the running test function at once; one from another thread fails the
// function running when the main thread next gets to it (at the latest in
// QUILLMERE_VERIFY_NO_WARNINGS(), or when the program ends, which then aborts). A test
// that provokes a warning declares it with WarningGuard::expect() (one message, which must then
// come, as with QTest::ignoreMessage, which it uses); messages outside the test's control (the
// web engine's) are allowed with WarningGuard::allow(); debug messages that mean a bug (script
// errors on a page) are made failures with WarningGuard::failOn().
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace WarningGuard {

namespace detail {

struct Expectation
{
    QtMsgType type;
    QRegularExpression pattern;
    QString exact;
    bool isPattern;
    QByteArray testFunction;

    bool matches(QtMsgType messageType, const QString &message) const
    {
        if (messageType != type)
            return false;
        return isPattern ? pattern.match(message).hasMatch() : message == exact;
    }
};

struct State
{
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    bool installed = false;
    QThread *mainThread = nullptr;
    QList<QRegularExpression> allowed;
    QList<QRegularExpression> failures;
    QList<Expectation> expected;
    QStringList unexpected;
};

inline State &state()
{
    static State instance;
    return instance;
}

/// The running test function and its data row: a declaration holds for that row only.
inline QByteArray currentTestFunction()
{
    const char *name = QTest::currentTestFunction();
    const char *tag = QTest::currentDataTag();
    return name ? QByteArray(name) + '/' + QByteArray(tag ? tag : "") : QByteArray();
}

inline bool anyMatches(const QList<QRegularExpression> &patterns, const QString &message)
{
    for (const QRegularExpression &pattern : patterns) {
        if (pattern.match(message).hasMatch())
            return true;
    }
    return false;
}

inline const char *typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "message";
}

/// True when \a message is declared for the running test function; uses up the declaration.
inline bool takeExpectation(State &s, QtMsgType type, const QString &message)
{
    const QByteArray function = currentTestFunction();
    for (int i = 0; i < s.expected.size(); ++i) {
        if (s.expected.at(i).testFunction == function && s.expected.at(i).matches(type, message)) {
            s.expected.removeAt(i);
            return true;
        }
    }
    return false;
}

/// The thread that installed the guard (that runs the test functions).
inline bool onMainThread()
{
    State &s = state();
    const std::lock_guard<std::mutex> locker(s.mutex);
    return QThread::currentThread() == s.mainThread;
}

/// On the main thread during a test function: fails it with every message collected so far.
inline void reportPending()
{
    if (!onMainThread() || !QTest::currentTestFunction())
        return;
    QStringList failures;
    {
        State &s = state();
        const std::lock_guard<std::mutex> locker(s.mutex);
        failures = std::exchange(s.unexpected, {});
    }
    for (const QString &failure : qAsConst(failures))
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
}

/// When the program ends: what no test function could take fails the whole run.
inline void reportLeftOver()
{
    State &s = state();
    const std::lock_guard<std::mutex> locker(s.mutex);
    if (s.unexpected.isEmpty())
        return;
    for (const QString &failure : qAsConst(s.unexpected))
        std::fprintf(stderr, "FAIL!  : %s\n", qPrintable(failure));
    std::fflush(stderr);
    std::abort();
}

inline void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    State &s = state();
    QtMessageHandler previous = nullptr;
    bool failure = false;
    {
        const std::lock_guard<std::mutex> locker(s.mutex);
        previous = s.previous;
        const bool serious = type == QtWarningMsg || type == QtCriticalMsg;
        if (!takeExpectation(s, type, message)) {
            failure = serious ? !anyMatches(s.allowed, message) : anyMatches(s.failures, message);
            if (failure) {
                s.unexpected << QStringLiteral("unexpected %1: %2")
                                    .arg(QLatin1String(typeName(type)), message);
            }
        }
    }
    // Qt Test's own handler prints the message and applies QTest::ignoreMessage.
    if (previous)
        previous(type, context, message);
    if (!failure)
        return;
    if (onMainThread()) {
        reportPending();
    } else if (QCoreApplication *app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(app, &reportPending, Qt::QueuedConnection);
    }
}

} // namespace detail

/// Installs the handler on top of Qt Test's; calling it again is harmless.
inline void install()
{
    detail::State &s = detail::state();
    const std::lock_guard<std::mutex> locker(s.mutex);
    if (s.installed)
        return;
    s.installed = true;
    s.mainThread = QThread::currentThread();
    s.previous = qInstallMessageHandler(detail::handle);
    std::atexit(detail::reportLeftOver);
}

/// Warnings matching \a pattern are never failures, however often they come.
inline void allow(const QRegularExpression &pattern)
{
    detail::State &s = detail::state();
    const std::lock_guard<std::mutex> locker(s.mutex);
    s.allowed << pattern;
}

inline void allow(const QList<QRegularExpression> &patterns)
{
    for (const QRegularExpression &pattern : patterns)
        allow(pattern);
}

/// Debug and info messages matching \a pattern are failures too.
inline void failOn(const QRegularExpression &pattern)
{
    detail::State &s = detail::state();
    const std::lock_guard<std::mutex> locker(s.mutex);
    s.failures << pattern;
}

/// What Qt WebEngine and the offscreen platform say on their own in a test run: expected, and
/// never a failure. The one list for every web-engine and window test.
inline QList<QRegularExpression> webEngineMessages()
{
    return {
        // The offscreen platform plug-in, whenever a window is shown.
        QRegularExpression(
            QStringLiteral("^This plugin does not support propagateSizeHints\\(\\)$")),
        // The offscreen platform opens no documents (the window opens an exported PDF).
        QRegularExpression(QStringLiteral(
            "^This plugin does not support QPlatformServices::openDocument\\(\\) for ")),
        // A profile released while its page still closes; the page goes right after.
        QRegularExpression(
            QStringLiteral("^Release of profile requested but WebEnginePage still not deleted")),
    };
}

/// Makes the script errors of a page (its console, logged as "page: ...") failures.
inline void failOnPageErrors()
{
    failOn(QRegularExpression(QStringLiteral("^page:.*(Uncaught|error)"),
                              QRegularExpression::CaseInsensitiveOption));
}

/// install() with the web engine's own messages allowed.
inline void installForWebEngine()
{
    install();
    allow(webEngineMessages());
}

/// The running test function provokes one message of \a type matching \a pattern: it is no
/// failure, and the function fails when it does not come.
inline void expect(QtMsgType type, const QRegularExpression &pattern)
{
    QTest::ignoreMessage(type, pattern);
    detail::State &s = detail::state();
    const std::lock_guard<std::mutex> locker(s.mutex);
    s.expected << detail::Expectation {type, pattern, QString(), true,
                                       detail::currentTestFunction()};
}

/// The same with the exact text of the message.
inline void expect(QtMsgType type, const char *message)
{
    QTest::ignoreMessage(type, message);
    detail::State &s = detail::state();
    const std::lock_guard<std::mutex> locker(s.mutex);
    s.expected << detail::Expectation {type, QRegularExpression(), QString::fromUtf8(message),
                                       false, detail::currentTestFunction()};
}

/// The failures collected and not yet reported (messages of other threads); forgets them.
inline QStringList takeUnexpected()
{
    detail::State &s = detail::state();
    const std::lock_guard<std::mutex> locker(s.mutex);
    return std::exchange(s.unexpected, {});
}

} // namespace WarningGuard

/// Fails the running test function on the undeclared messages of other threads not yet reported.
#define QUILLMERE_VERIFY_NO_WARNINGS()                                                             \
    do {                                                                                           \
        const QStringList quillmereUnexpected = WarningGuard::takeUnexpected();                    \
        QVERIFY2(quillmereUnexpected.isEmpty(),                                                    \
                 qPrintable(quillmereUnexpected.join(QLatin1Char('\n'))));                         \
    } while (false)
