// One factor for every wait of the tests, from the environment: a sanitizer build or a loaded
// machine runs several times slower, and waits sized for a plain build would then end before
// the condition they wait for. QUILLMERE_TEST_TIMEOUT_FACTOR=4 makes every wait four times as
// long; unset (or below 1), waits are as written. Only waits for a condition scale: a wait
// that expects nothing to happen keeps its time.
//
// Included after <QTest>, this header also makes the QTRY_* macros scale their timeouts (the
// ones given and the default 5 s), so that every QTRY_ wait of a test follows the factor.
#pragma once

#include <QTest>
#include <QtGlobal>

#include <algorithm>
#include <climits>

namespace TestTimeout {

inline double factor()
{
    static const double value = [] {
        bool ok = false;
        const double given = qEnvironmentVariable("QUILLMERE_TEST_TIMEOUT_FACTOR").toDouble(&ok);
        return ok && given >= 1 ? std::min(given, 100.0) : 1.0;
    }();
    return value;
}

/// \a milliseconds of a wait for a condition, scaled by the factor.
inline int scaled(int milliseconds)
{
    return int(std::min<double>(milliseconds * factor(), INT_MAX / 4));
}

} // namespace TestTimeout

// Qt's definitions with the timeout scaled; QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE expand
// to these.
#undef QTRY_VERIFY_WITH_TIMEOUT
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout)                                                    \
    do {                                                                                           \
        QTRY_IMPL((expr), TestTimeout::scaled(timeout));                                           \
        QVERIFY(expr);                                                                             \
    } while (false)

#undef QTRY_VERIFY2_WITH_TIMEOUT
#define QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout)                                \
    do {                                                                                           \
        QTRY_IMPL((expr), TestTimeout::scaled(timeout));                                           \
        QVERIFY2(expr, messageExpression);                                                         \
    } while (false)

#undef QTRY_COMPARE_WITH_TIMEOUT
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)                                         \
    do {                                                                                           \
        QTRY_IMPL(((expr) == (expected)), TestTimeout::scaled(timeout));                           \
        QCOMPARE((expr), expected);                                                                \
    } while (false)
