// The memory estimate that refuses a print too large for the machine.
#include "printbudget.h"
#include "warningguard.h"

#include <QtTest>

// PrintBudget compares an estimated memory peak with the memory available and says whether a print
// may start. The tables give row counts and memory sizes with the expected answer, first for the
// plain form and then for tables that are either drawn or printed by the engine. A further test
// checks that the estimate is linear in the rows and where exactly the limit lies.
class TestPrintBudget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void fits_data();
    void fits();
    void drawnTableFitsAtAnySize_data();
    void drawnTableFitsAtAnySize();
    void estimateGrowsWithTheRows();
    void availableMemoryIsKnownHere();
};

void TestPrintBudget::fits_data()
{
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<bool>("expected");

    // Typed as qint64 because 8 or 16 GiB would overflow a 32-bit integer.
    constexpr qint64 gib = qint64(1) << 30;
    QTest::newRow("small report, plenty of memory") << qint64(1000) << 16 * gib << true;
    QTest::newRow("10,000 rows with 8 GiB") << qint64(10000) << 8 * gib << true;
    QTest::newRow("100,000 rows with 8 GiB") << qint64(100000) << 8 * gib << false;
    QTest::newRow("10,000 rows with 2 GiB") << qint64(10000) << 2 * gib << false;
    // A negative amount means that the memory is unknown, and then even a million rows are
    // allowed.
    QTest::newRow("unknown memory does not stop printing") << qint64(1000000) << qint64(-1) << true;
    // Even an empty report has a base cost, so zero bytes are not enough.
    QTest::newRow("no rows, no memory left") << qint64(0) << qint64(0) << false;
}

void TestPrintBudget::fits()
{
    QFETCH(qint64, rows);
    QFETCH(qint64, available);
    QFETCH(bool, expected);
    QCOMPARE(PrintBudget::fits(rows, available), expected);
}

void TestPrintBudget::drawnTableFitsAtAnySize_data()
{
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<bool>("expected");

    constexpr qint64 mib = qint64(1) << 20;
    QTest::newRow("100,000 rows drawn with 1 GiB") << qint64(100000) << true << 1024 * mib << true;
    QTest::newRow("1,000,000 rows drawn with 1 GiB")
        << qint64(1000000) << true << 1024 * mib << true;
    QTest::newRow("100,000 rows printed with 1 GiB")
        << qint64(100000) << false << 1024 * mib << false;
    // Even 32 GiB do not admit this table when the engine prints it, while drawing it passes with
    // 1 GiB: for a drawn table the row count does not decide.
    QTest::newRow("100,000 rows printed with 32 GiB")
        << qint64(100000) << false << 32 * 1024 * mib << false;
    // The engine's sections still need their base.
    QTest::newRow("drawn, too little for the other sections")
        << qint64(10) << true << 256 * mib << false;
    QTest::newRow("drawn, unknown memory") << qint64(100000) << true << qint64(-1) << true;
}

void TestPrintBudget::drawnTableFitsAtAnySize()
{
    QFETCH(qint64, rows);
    QFETCH(bool, drawn);
    QFETCH(qint64, available);
    QFETCH(bool, expected);
    // The column holds a bool and is translated here, so the enum itself needs no metatype for the
    // test data.
    const PrintBudget::Table table
        = drawn ? PrintBudget::Table::Drawn : PrintBudget::Table::EnginePrinted;
    QCOMPARE(PrintBudget::fits(rows, table, available), expected);
}

void TestPrintBudget::estimateGrowsWithTheRows()
{
    const qint64 base = PrintBudget::estimatedPeak(0);
    QVERIFY(base > 0);
    // A negative row count is treated as zero and must not push the estimate below its base.
    QVERIFY(PrintBudget::estimatedPeak(-5) == base);
    // The difference between two neighbouring counts gives the cost of one row; the next check
    // then demands exactly that cost for 100,000 rows.
    const qint64 perRow = PrintBudget::estimatedPeak(1000) - PrintBudget::estimatedPeak(999);
    QVERIFY(perRow > 0);
    QCOMPARE(PrintBudget::estimatedPeak(100000) - base, 100000 * perRow);
    // The boundary: exactly 60 % of the available memory still fits.
    const qint64 available = PrintBudget::estimatedPeak(5000) / 6 * 10 + 10;
    // The integer division by 6 loses at most 5 bytes and the added 10 bring 6 back at 60 %, so
    // the allowance exceeds the estimate by 1 to 6 bytes. One more row, costing more than that,
    // must be refused.
    QVERIFY(PrintBudget::fits(5000, available));
    QVERIFY(!PrintBudget::fits(5001, available));
}

void TestPrintBudget::availableMemoryIsKnownHere()
{
#ifdef Q_OS_LINUX
    const qint64 available = PrintBudget::availableMemory();
    // The value is printed on failure, which tells an unknown amount (negative) from zero.
    QVERIFY2(available > 0, qPrintable(QString::number(available)));
#else
    QSKIP("reads the memory figures of Linux");
#endif
}

QTEST_GUILESS_MAIN(TestPrintBudget)
#include "tst_printbudget.moc"
