// Tests of the core library's start and stop and of the time span type.
#include "corelibrary.h"
#include "timespan.h"
#include "warningguard.h"

#include <QtTest>

#include <limits>

using korvane::CoreLibrary;
using korvane::utilities::Timespan;

// The library state is static and shared by the tests, so each one has to balance its initialize()
// calls and leave the library stopped for the next.
class TestCoreLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void countsNestedInitialisation();
    void registersTimespanMetaType();
    void convertsSeconds_data();
    void convertsSeconds();
};

// Follows the nesting through 1, 2, 1 and 0: the library stays up until the last matching call,
// and the identifier of the first caller is kept while it runs.
void TestCoreLibrary::countsNestedInitialisation()
{
    QVERIFY(!CoreLibrary::isInitialized());
    CoreLibrary::initialize(QStringLiteral("plugin/first"));
    CoreLibrary::initialize(QStringLiteral("plugin/second"));
    QVERIFY(CoreLibrary::isInitialized());
    QCOMPARE(CoreLibrary::identifier(), QStringLiteral("plugin/first"));
    CoreLibrary::deinitialize();
    QVERIFY(CoreLibrary::isInitialized());
    CoreLibrary::deinitialize();
    QVERIFY(!CoreLibrary::isInitialized());
    QVERIFY(CoreLibrary::identifier().isEmpty());

    // One call too many has to warn and leave the library stopped. The expectation is set first
    // because the warning comes during the call.
    WarningGuard::expect(QtWarningMsg, QRegularExpression(QStringLiteral("without a matching")));
    CoreLibrary::deinitialize();
    QVERIFY(!CoreLibrary::isInitialized());
}

void TestCoreLibrary::registersTimespanMetaType()
{
    CoreLibrary::initialize(QStringLiteral("plugin/test"));
    // The lookup by name must come before qMetaTypeId, which registers the type itself and would
    // hide a missing registration in initialize().
    const int id = QMetaType::type("korvane::utilities::Timespan");
    QVERIFY(id != QMetaType::UnknownType);
    QCOMPARE(id, qMetaTypeId<Timespan>());
    const QVariant value = QVariant::fromValue(Timespan::fromSeconds(1.5));
    QCOMPARE(QByteArray(value.typeName()), QByteArray("korvane::utilities::Timespan"));
    QCOMPARE(value.value<Timespan>().microseconds(), qint64(1500000));
    CoreLibrary::deinitialize();
}

void TestCoreLibrary::convertsSeconds_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("microseconds");

    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    constexpr qint64 smallest = std::numeric_limits<qint64>::min();
    QTest::newRow("zero") << 0.0 << true << qint64(0);
    // This is 1000000.4 microseconds, so the fraction is dropped by rounding.
    QTest::newRow("fraction rounded to a microsecond") << 1.0000004 << true << qint64(1000000);
    QTest::newRow("negative") << -2.5 << true << qint64(-2500000);
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << qint64(0);
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << qint64(0);
    // 1e300 seconds is a finite number but far beyond the 64-bit range of about 9.2e18
    // microseconds. It therefore counts as valid and stops at the limit, unlike infinity.
    QTest::newRow("too large is clamped") << 1e300 << true << largest;
    QTest::newRow("too small is clamped") << -1e300 << true << smallest;
}

void TestCoreLibrary::convertsSeconds()
{
    QFETCH(double, seconds);
    QFETCH(bool, valid);
    QFETCH(qint64, microseconds);

    const Timespan span = Timespan::fromSeconds(seconds);
    QCOMPARE(span.isValid(), valid);
    QCOMPARE(span.microseconds(), microseconds);
    // NaN compares unequal even to itself, so QCOMPARE on the expected seconds would not do here.
    if (!valid)
        QVERIFY(std::isnan(span.toSeconds()));
}

QTEST_GUILESS_MAIN(TestCoreLibrary)
#include "tst_corelibrary.moc"
