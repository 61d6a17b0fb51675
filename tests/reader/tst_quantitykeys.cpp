// The quantity-key table: its own consistency, and the page and CSV export reading it.
#include "csvexportoptions.h"
#include "quantitykeys.h"
#include "readertestutils.h"
#include "warningguard.h"

#include <QRegularExpression>
#include <QtTest>

using namespace quillmere;

// Checks the key table and the cell table against each other, then checks two consumers against
// them: the list of CSV names and the header of a converted page. The first tests are loops over
// the tables, so a new entry is covered without a change here. The page test runs a whole
// conversion of a fixture and collects the header labels from the HTML, which is why the
// environment is prepared once before the first test.
class TestQuantityKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WarningGuard::install();
        readertest::prepareEnvironment();
    }
    void cellsAreInColumnOrder();
    void everyCellHasOneKey();
    void seenFlagsFollowTheCells();
    void csvOrderFollowsTheTable();
    /// Guards against the page's header labels drifting from the table's column order.
    void pageHeaderFollowsTheTable();
};

void TestQuantityKeys::cellsAreInColumnOrder()
{
    // The position in valueCells has to equal the cell's enum value, so that a cell can serve as
    // an index into the table.
    for (int cell = 0; cell < ValueCellCount; ++cell)
        QCOMPARE(int(valueCells[cell].cell), cell);
}

void TestQuantityKeys::everyCellHasOneKey()
{
    for (int cell = 0; cell < ValueCellCount; ++cell) {
        int keys = 0;
        for (const QuantityKey &entry : quantityKeys)
            keys += entry.cell == cell ? 1 : 0;
        // With no key or two keys for a cell, the way from cell to key and back, checked next,
        // would not be unique.
        QCOMPARE(keys, 1);
        QCOMPARE(cellOfKey(cellKey(ValueCell(cell))), ValueCell(cell));
    }
    QStringList names;
    for (const QuantityKey &entry : quantityKeys) {
        QVERIFY2(!names.contains(QLatin1String(entry.key)), entry.key);
        names << QLatin1String(entry.key);
    }
    // The gross PD rate has no cell of its own, yet it does have a seen flag, as the next test
    // shows.
    QCOMPARE(cellOfKey(QStringLiteral("grossPDRate")), NoValueCell);
}

void TestQuantityKeys::seenFlagsFollowTheCells()
{
    QCOMPARE(seenFlagOfKey(QStringLiteral("grossPDRate")), SeenFlag::GrossPDRate);
    // A RIV value counts by its element, not by its name.
    QCOMPARE(seenFlagOfKey(QStringLiteral("quasiPeakFilterValue")), SeenFlag::Count);
    QCOMPARE(seenFlagOfKey(QStringLiteral("voltageFrequency")), SeenFlag::Count);
    QCOMPARE(seenFlagOfKey(QStringLiteral("unknownValue")), SeenFlag::Count);
    QCOMPARE(seenFlagOfKey(QStringLiteral("apparentCharge")), SeenFlag::ApparentCharge);
    QCOMPARE(seenFlagOfKey(QStringLiteral("dcVoltage")), SeenFlag::DcVoltage);
}

void TestQuantityKeys::csvOrderFollowsTheTable()
{
    const QStringList names = csvValueNames();
    // Equal sizes mean that keys without a CSV rank are exported too. The loop below pins down
    // that the ranked ones come first, in table order.
    QCOMPARE(names.size(), int(quantityKeys.size()));
    QCOMPARE(names.first(), QStringLiteral("apparentCharge"));
    QCOMPARE(names.last(), QStringLiteral("rmsFilterValue"));
    int ranked = 0;
    for (const QuantityKey &entry : quantityKeys) {
        if (entry.csvRanked)
            QCOMPARE(names.at(ranked++), QLatin1String(entry.key));
    }
}

void TestQuantityKeys::pageHeaderFollowsTheTable()
{
    ReportConverter::Handler handler;
    const ConverterSupport::Conversion conversion
        = ConverterSupport::convert(handler, readertest::fixture("full.kvxml"));
    QVERIFY(conversion.succeeded());
    // Restricting the match to channel 3 yields one run of labels. The capture takes plain text
    // with at most one subscript in it.
    const QRegularExpression headerCell(
        QStringLiteral("<th class=\"[^\"]*\" scope=\"col\" colspan=\"\\d\" deviceId=\"3\"><div "
                       "class=\"hoverable bottomLeft\">([^<]*(?:<sub>[^<]*</sub>)?)</div></th>"));
    QStringList labels;
    for (auto match = headerCell.globalMatch(conversion.page); match.hasNext();)
        labels << match.next().captured(1);
    QStringList expected;
    for (const ValueCellKind &kind : valueCells)
        expected << QCoreApplication::translate("ReportConverter", kind.label);
    QCOMPARE(labels, expected);
}

QTEST_MAIN(TestQuantityKeys)
#include "tst_quantitykeys.moc"
