// CSV export of the measured values: real report files through the real reader, then the file
// that the export writes.
#include "convertersupport.h"
#include "reportconverterhandler.h"
#include "reportgenerator.h"
#include "warningguard.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>

namespace {

// QUILLMERE_TEST_DATA_DIR has to expand to a string literal, because it is joined with "/exports/"
// at compile time inside QStringLiteral. The name is appended as it is, so callers pass a bare
// file name.
QString fixture(const QString &name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/exports/") + name;
}

using ConverterSupport::convert;
using ExportResult = ConverterSupport::RequestResult;

// Starts the export through the handler's slot and watches csvExportComplete. The returned result
// holds how often the signal came and the outcome it carried. The tests check both, since a
// request that is reported twice is as wrong as one that fails.
ExportResult exportCsv(ReportConverter::Handler &handler, const QString &fileName,
                       bool quoteStrings, const QString &separator, const QString &decimalPoint,
                       bool includeSettings)
{
    return ConverterSupport::spyRequest(handler, &ReportConverter::Handler::csvExportComplete, [&] {
        handler.onSaveToCsv(fileName, quoteStrings, separator, decimalPoint, includeSettings);
    });
}

/// The rows of a text file without their line ends.
QStringList readRows(const QString &fileName)
{
    // Text mode turns CR LF into LF, so the rows compare equal on platforms with either line end.
    // A file that cannot be opened gives an empty list, just as an empty file does, so callers
    // compare against a row count or rows they know.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A file that ends in a line end splits into one empty string too many: "a\nb\n" gives "a",
    // "b" and "". One such string is dropped, so a further blank line at the end still shows up as
    // an extra row.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// Column titles of csv_basic.kvxml in the order the export writes them for a channel: charge,
// voltage, rate. None of them contains a comma, semicolon or tab, so they can be joined with the
// tested separators, and separators can be counted, without regard to quoting.
const QString descriptionQ = QStringLiteral("IEC 60270 Apparent Charge (Q_IEC/WTD) [C]");
const QString descriptionV = QStringLiteral("AC Input RMS Voltage [V]");
const QString descriptionRate = QStringLiteral("total PD Rate [Pulses/s]");

} // namespace

// Most tests convert a report with a fresh handler, export it into m_dir and compare the text of
// the file. Qt Test calls a slot once for each row of its _data slot, so names must match in
// pairs. The later tests use generated reports in place of fixtures, to cover more rows than is
// practical to write out by hand.
class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, and a failure here keeps them from running.
    void initTestCase();

    void rowLayout_data();
    void rowLayout();
    void quoting_data();
    void quoting();
    void columnOrder_data();
    void columnOrder();
    void settingsCells_data();
    void settingsCells();
    /// Rows of channels missing at a time, or unknown to the header, used to shift the cells.
    void rowsLineUpWithHeader_data();
    void rowsLineUpWithHeader();
    void failures_data();
    void failures();
    /// A write that failed after the file was opened used to be reported as success.
    void failedWriteIsReported();
    void exportBeforeConversion();
    void overwritesExistingFile();
    /// The command line reads the model without the page; its CSV must be the window's.
    void modelOnlyReadWritesTheSameFile_data();
    void modelOnlyReadWritesTheSameFile();
    void numbersReadBackBitForBit_data();
    void numbersReadBackBitForBit();

private:
    // Shared by the whole run and removed with the object. Each test uses file names of its own,
    // but the data rows of one test write to the same name, so from the second row on the export
    // replaces an earlier file.
    QTemporaryDir m_dir;
};

void TestCsvExport::initTestCase()
{
    // Comes before any conversion, since the failure tests register the warnings they provoke with
    // WarningGuard::expect.
    WarningGuard::install();
    // Pins the default locale, so that text formatted with a default QLocale does not depend on
    // the language settings of the machine.
    QLocale::setDefault(QLocale(QLocale::English));
    QVERIFY(m_dir.isValid());
}

void TestCsvExport::rowLayout_data()
{
    // Six rows are expected: channel names, column titles and four times. With two channels of
    // three quantities a row has 1 + 2 * 3 = 7 cells, and a channel's name stands over the first
    // of its three columns, as in ,Ch "A",,,B,, with its six separators.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QStringList>("expectedRows");

    // Numbers carry up to 17 significant digits, enough to restore a double exactly, so 0.3
    // appears as 0.29999999999999999. The last time is not the double nearest to 0.9, which would
    // print as 0.90000000000000002, so the cell also shows that times are not rounded on the way.
    // Missing values are empty cells, not zeros.
    QTest::newRow("comma separator, decimal point")
        << QStringLiteral(",") << QStringLiteral(".")
        << QStringList {QStringLiteral(",Ch \"A\",,,B,,"),
                        QStringList {QStringLiteral("Time [s]"), descriptionQ, descriptionV,
                                     descriptionRate, descriptionQ, descriptionV, descriptionRate}
                            .join(QLatin1Char(',')),
                        QStringLiteral("0,9.9999999999999995e-08,250000,12,2e-12,"
                                       "0.29999999999999999,3"),
                        QStringLiteral("0.29999999999999999,1.25e-11,250000.5,13,"
                                       "4.9999999999999997e-12,1000,4"),
                        QStringLiteral("0.59999999999999998,,0.59999999999999998,14,,,"),
                        QStringLiteral("0.89999999999999991,,,,,,")};
    // A decimal comma works without quotes here because the separator is a different character.
    // The row holds the same numbers as the one above, so a difference can come only from the two
    // replaced characters.
    QTest::newRow("semicolon separator, decimal comma")
        << QStringLiteral(";") << QStringLiteral(",")
        << QStringList {QStringLiteral(";Ch \"A\";;;B;;"),
                        QStringList {QStringLiteral("Time [s]"), descriptionQ, descriptionV,
                                     descriptionRate, descriptionQ, descriptionV, descriptionRate}
                            .join(QLatin1Char(';')),
                        QStringLiteral("0;9,9999999999999995e-08;250000;12;2e-12;"
                                       "0,29999999999999999;3"),
                        QStringLiteral("0,29999999999999999;1,25e-11;250000,5;13;"
                                       "4,9999999999999997e-12;1000;4"),
                        QStringLiteral("0,59999999999999998;;0,59999999999999998;14;;;"),
                        QStringLiteral("0,89999999999999991;;;;;;")};
    // The decimal point is a string of any length, not one character: 1.25e-11 becomes 1<>25e-11.
    // The exponent and whole numbers such as 250000 stay untouched.
    QTest::newRow("tab separator, multi-character decimal point")
        << QStringLiteral("\t") << QStringLiteral("<>")
        << QStringList {QStringLiteral("\tCh \"A\"\t\t\tB\t\t"),
                        QStringList {QStringLiteral("Time [s]"), descriptionQ, descriptionV,
                                     descriptionRate, descriptionQ, descriptionV, descriptionRate}
                            .join(QLatin1Char('\t')),
                        QStringLiteral("0\t9<>9999999999999995e-08\t250000\t12\t2e-12\t"
                                       "0<>29999999999999999\t3"),
                        QStringLiteral("0<>29999999999999999\t1<>25e-11\t250000<>5\t13\t"
                                       "4<>9999999999999997e-12\t1000\t4"),
                        QStringLiteral("0<>59999999999999998\t\t0<>59999999999999998\t14\t\t\t"),
                        QStringLiteral("0<>89999999999999991\t\t\t\t\t\t")};
}

void TestCsvExport::rowLayout()
{
    QFETCH(QString, separator);
    QFETCH(QString, decimalPoint);
    QFETCH(QStringList, expectedRows);

    // A fresh handler for each data row, so no model or column order from an earlier conversion
    // can reach this export.
    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("csv_basic.kvxml"))).succeeded());
    const QString target = m_dir.filePath(QStringLiteral("layout.csv"));
    const ExportResult result = exportCsv(handler, target, false, separator, decimalPoint, false);
    // Checked before the file is read: exactly one completion signal, then its outcome. The macros
    // return from the test on failure, so a failed export is not followed by misleading
    // differences in the rows.
    QCOMPARE(result.signalCount, 1);
    QVERIFY(result.result);
    QCOMPARE(readRows(target), expectedRows);
}

void TestCsvExport::quoting_data()
{
    // Row 1 is compared whole because it holds both hard cases, an inner quote and empty cells. Ch
    // "A" becomes "Ch ""A""", and with quoting on an empty header cell is written as a pair of
    // quotes. For row 2 the first two titles are enough.
    QTest::addColumn<bool>("quoteStrings");
    QTest::addColumn<QString>("expectedRow1");
    QTest::addColumn<QString>("expectedRow2Start");

    /// A double quote inside a quoted cell used to end the cell early.
    QTest::newRow("quoting on, inner quotes doubled")
        << true << QStringLiteral("\"\",\"Ch \"\"A\"\"\",\"\",\"\",\"B\",\"\",\"\"")
        << QStringLiteral("\"Time [s]\",\"IEC 60270 Apparent Charge (Q_IEC/WTD) [C]\",");
    // With quoting off the inner quotes are neither doubled nor removed, so the cell reads Ch "A"
    // exactly as in the report.
    QTest::newRow("quoting off, text as it is")
        << false << QStringLiteral(",Ch \"A\",,,B,,")
        << QStringLiteral("Time [s],IEC 60270 Apparent Charge (Q_IEC/WTD) [C],");
}

void TestCsvExport::quoting()
{
    QFETCH(bool, quoteStrings);
    QFETCH(QString, expectedRow1);
    QFETCH(QString, expectedRow2Start);

    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("csv_basic.kvxml"))).succeeded());
    const QString target = m_dir.filePath(QStringLiteral("quoting.csv"));
    const ExportResult result
        = exportCsv(handler, target, quoteStrings, QStringLiteral(","), QStringLiteral("."), false);
    QCOMPARE(result.signalCount, 1);
    QVERIFY(result.result);
    const QStringList rows = readRows(target);
    // Has to pass before the rows are indexed, since QStringList::at requires an index that
    // exists.
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows.at(0), expectedRow1);
    QVERIFY2(rows.at(1).startsWith(expectedRow2Start), qPrintable(rows.at(1)));
    // Numbers are never quoted.
    QCOMPARE(rows.at(2),
             QStringLiteral("0,9.9999999999999995e-08,250000,12,2e-12,0.29999999999999999,3"));
}

void TestCsvExport::columnOrder_data()
{
    QTest::addColumn<bool>("includeSettings");
    QTest::addColumn<QStringList>("expectedDescriptions");
    QTest::addColumn<QString>("expectedRow3");

    // These two titles lead the channel's block whatever order the report gives its values in.
    const QStringList known {descriptionQ,
                             QStringLiteral("Maximum Charge of PD events in interval [C]")};
    // Names outside the fixed order follow. zetaValue stands before alphaValue, which rules out
    // sorting by name, and the RIV voltage between them shows that having a proper title does not
    // move a name to the front.
    const QStringList unlisted {QStringLiteral("unknown data (zetaValue)"),
                                QStringLiteral("RIV RMS Voltage [V]"),
                                QStringLiteral("unknown data (alphaValue)")};
    // Sixteen titles in their fixed order. In the expected row the text "0,5,3," already ends in
    // front of the first settings cell, so 15 commas separate the sixteen empty cells and one more
    // leads to the values 1, 2 and 4.
    const QStringList settings {QStringLiteral("PD calibration factor"),
                                QStringLiteral("RIV calibration factor"),
                                QStringLiteral("PD detection threshold [C/V]"),
                                QStringLiteral("using time-domain integration [0/1]"),
                                QStringLiteral("PD measurement in V [0/1]"),
                                QStringLiteral("mV PD measurement bypassing PD filters [0/1]"),
                                QStringLiteral("PD filter bandwidth [Hz]"),
                                QStringLiteral("PD filter center frequency [Hz]"),
                                QStringLiteral("PD filter AUX I frequency [Hz]"),
                                QStringLiteral("PD filter AUX II frequency [Hz]"),
                                QStringLiteral("3FREQ measurement combined filter active [0/1]"),
                                QStringLiteral("time-domain integration trigger position [s]"),
                                QStringLiteral("time-domain integration interval [s]"),
                                QStringLiteral("RIV filter center frequency [Hz]"),
                                QStringLiteral("RIV filter bandwidth [Hz]"),
                                QStringLiteral("is gating channel [0/1]")};

    // After the time 0 come 5 and 3 for the two names of the fixed order, then 1, 2 and 4 for the
    // unlisted names. The values all differ, so a column in the wrong place changes the row even
    // if the titles are right.
    QTest::newRow("values only: fixed order, then unlisted names by first appearance")
        << false << (known + unlisted) << QStringLiteral("0,5,3,1,2,4");
    // The report has no settings, so the settings cells stay empty.
    QTest::newRow("with settings: settings keys before the unlisted names")
        << true << (known + settings + unlisted)
        << QStringLiteral("0,5,3,") + QString(15, QLatin1Char(',')) + QStringLiteral(",1,2,4");
}

void TestCsvExport::columnOrder()
{
    QFETCH(bool, includeSettings);
    QFETCH(QStringList, expectedDescriptions);
    QFETCH(QString, expectedRow3);

    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("csv_columns.kvxml"))).succeeded());
    const QString target = m_dir.filePath(QStringLiteral("columns.csv"));
    const ExportResult result = exportCsv(handler, target, false, QStringLiteral(","),
                                          QStringLiteral("."), includeSettings);
    QCOMPARE(result.signalCount, 1);
    QVERIFY(result.result);
    const QStringList rows = readRows(target);
    QCOMPARE(rows.size(), 3);
    // The single channel name is followed by empty cells up to the end of its block. Five titles
    // give ",Solo,,,,", and with the settings there are 2 + 16 + 3 = 21 titles and so 20 commas
    // after the name.
    QCOMPARE(rows.at(0),
             QStringLiteral(",Solo") + QString(expectedDescriptions.size() - 1, QLatin1Char(',')));
    QCOMPARE(
        rows.at(1),
        (QStringList {QStringLiteral("Time [s]")} + expectedDescriptions).join(QLatin1Char(',')));
    QCOMPARE(rows.at(2), expectedRow3);
}

void TestCsvExport::settingsCells_data()
{
    // row counts the time rows from 0 and equals the time written in the first cell. channel
    // counts from 1, so it can be used directly to find the block of cells.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("expectedBlock");

    // Block per channel: apparentCharge, grossPDRate, quasiPeakFilterValue, then the sixteen
    // settings keys in their fixed order.
    const QString ch1First
        = QStringLiteral("2.5,3,2e-12,0,1,1,400000,500000,100000,1200000,1,,,,,1");
    // With the combined filter off, the two AUX frequencies are empty while its own flag is
    // written as 0. The time-domain and RIV cells are empty in both blocks of channel 1.
    const QString ch1Second
        = QStringLiteral("1,1,4.9999999999999997e-12,0,0,0,300000,250000,,,0,,,,,0");
    // Time-domain integration fills the trigger position and the interval and leaves the five
    // cells from filter bandwidth to combined filter empty. The flags before them are still
    // written.
    const QString ch2
        = QStringLiteral("1,1,0,1,0,0,,,,,,1.9999999999999999e-07,2.9999999999999999e-07,,,0");
    // Time 0 lies before the first settings record, yet its cells are filled from that first
    // record and are not left empty.
    QTest::newRow("frequency domain with 3-band filter, time before the first settings")
        << 0 << 1 << QStringLiteral("9.9999999999999998e-13,10,,") + ch1First;
    // Expects the same block as time 0. Together with the next row this places the change of
    // channel 1 after time 2 and no later than time 3.
    QTest::newRow("frequency domain, settings in force")
        << 2 << 1 << QStringLiteral("9.9999999999999998e-13,10,,") + ch1First;
    QTest::newRow("frequency domain, changed settings")
        << 3 << 1 << QStringLiteral("9.9999999999999998e-13,10,,") + ch1Second;
    // At times 1 and 3 this channel has the same block, although channel 1 has changed by time 3.
    // New settings of one channel must not disturb what is in force for another.
    QTest::newRow("time domain") << 1 << 2 << QStringLiteral("2e-12,20,,") + ch2;
    QTest::newRow("time domain, earlier snapshot at a later settings time")
        << 3 << 2 << QStringLiteral("2e-12,20,,") + ch2;
    // Apparent charge and rate are missing for an RIV channel, so the block starts with two empty
    // cells. Its RIV filter cells, 1500000 and 10000, are independent of the PD filter cells,
    // 300000 and 250000.
    QTest::newRow("RIV with its own filter")
        << 1 << 3 << QStringLiteral(",,0.5,1,2,0,0,0,0,300000,250000,,,0,,,1500000,10000,0");
    // Both filters show the same pair, but in opposite order: the PD keys list bandwidth before
    // center frequency, 9000 then 600000, and the RIV keys list center frequency first, 600000
    // then 9000.
    QTest::newRow("RIV measured through the PD filter")
        << 1 << 4 << QStringLiteral(",,0.25,1,1,0,0,0,0,9000,600000,,,0,,,600000,9000,0");
    // Without any settings of its own the channel gets factors of 1, flags of 0 and a PD filter of
    // 300000 and 250000. The cells for AUX, time domain and RIV filter remain empty.
    QTest::newRow("channel without settings gets the defaults")
        << 1 << 5
        << QStringLiteral("3.0000000000000001e-12,30,,1,1,0,0,0,0,300000,250000,,,0,,,,,0");
}

void TestCsvExport::settingsCells()
{
    QFETCH(int, row);
    QFETCH(int, channel);
    QFETCH(QString, expectedBlock);

    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("csv_settings.kvxml"))).succeeded());
    const QString target = m_dir.filePath(QStringLiteral("settings.csv"));
    const ExportResult result
        = exportCsv(handler, target, false, QStringLiteral(","), QStringLiteral("."), true);
    QCOMPARE(result.signalCount, 1);
    QVERIFY(result.result);
    const QStringList rows = readRows(target);
    // Two header rows and the four times 0 to 3.
    QCOMPARE(rows.size(), 2 + 4);

    // Three values and sixteen settings for each channel. Five channels give 1 + 5 * 19 = 96
    // cells, and the block of channel 3 starts at cell 1 + 2 * 19 = 39.
    constexpr int columnsPerChannel = 3 + 16;
    // A plain split is enough, as the row holds numbers with a decimal dot and no quoted text that
    // could contain a comma.
    const QStringList cells = rows.at(2 + row).split(QLatin1Char(','));
    QCOMPARE(cells.size(), 1 + 5 * columnsPerChannel);
    // Ties the row index to the time, so that a missing or extra time is not mistaken for wrong
    // settings.
    QCOMPARE(cells.first(), QString::number(row));
    const QStringList block = cells.mid(1 + (channel - 1) * columnsPerChannel, columnsPerChannel);
    QCOMPARE(block.join(QLatin1Char(',')), expectedBlock);
}

void TestCsvExport::rowsLineUpWithHeader_data()
{
    // The number of cells depends on the settings and the look of a header cell on quoting, so
    // both are varied while the alignment rule stays the same.
    QTest::addColumn<bool>("includeSettings");
    QTest::addColumn<bool>("quoteStrings");

    QTest::newRow("values only") << false << false;
    QTest::newRow("values only, quoted") << false << true;
    QTest::newRow("with settings") << true << false;
}

void TestCsvExport::rowsLineUpWithHeader()
{
    QFETCH(bool, includeSettings);
    QFETCH(bool, quoteStrings);

    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("csv_basic.kvxml"))).succeeded());
    // Precondition of the test: if the header did list channel 7, its values would belong in the
    // file and the checks below would test nothing.
    QVERIFY(handler.devices().count(7) == 0);
    const QString target = m_dir.filePath(QStringLiteral("aligned.csv"));
    const ExportResult result = exportCsv(handler, target, quoteStrings, QStringLiteral(";"),
                                          QStringLiteral("."), includeSettings);
    QCOMPARE(result.signalCount, 1);
    QVERIFY(result.result);
    const QStringList rows = readRows(target);
    QCOMPARE(rows.size(), 6);
    // The title row sets the width that the other rows must match. Counting semicolons gives the
    // right number even with quoting on, because no title contains one.
    const int cellCount = rows.at(1).count(QLatin1Char(';')) + 1;
    // 1 + 2 * 3 = 7 cells without settings and 1 + 2 * 19 = 39 with them. Without this check, a
    // file whose rows were all wrong in the same way would pass.
    QCOMPARE(cellCount, 1 + 2 * (includeSettings ? 19 : 3));
    for (const QString &row : rows)
        QCOMPARE(row.count(QLatin1Char(';')) + 1, cellCount);
    // Channel 7 is not in the header: its values (all 777) are left out, and a time with values
    // of channel 7 only is a row of empty cells.
    for (const QString &row : rows)
        QVERIFY2(!row.contains(QLatin1String("777")), qPrintable(row));
    // The time is followed by separators alone, 6 or 38 of them. Settings cells are empty here as
    // well, so a time without values of a listed channel gets no settings either.
    QCOMPARE(rows.at(5),
             QStringLiteral("0.89999999999999991") + QString(cellCount - 1, QLatin1Char(';')));
    // At 0.6 s channel 2 has no values and channel 1 lacks apparentCharge.
    if (!includeSettings)
        QCOMPARE(rows.at(4), QStringLiteral("0.59999999999999998;;0.59999999999999998;14;;;"));
}

void TestCsvExport::failures_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("warning");

    // The patterns stop before the file name, because the temporary folder has a different path on
    // each run.
    const QString cannotOpen = QStringLiteral("^cannot open CSV file ");
    QTest::newRow("folder does not exist")
        << QStringLiteral("missing/folder/out.csv") << cannotOpen;
    // The folder exists because failures() creates it before the export.
    QTest::newRow("target is a folder") << QStringLiteral("aFolder") << cannotOpen;
    // An empty name is expected to fail under the other message, the one for writing, and not as a
    // file that cannot be opened.
    QTest::newRow("empty file name")
        << QString() << QStringLiteral("^writing the CSV file failed ");
}

void TestCsvExport::failures()
{
    QFETCH(QString, target);
    QFETCH(QString, warning);
    // Registered before the export, because the warning is raised while the export runs.
    WarningGuard::expect(QtWarningMsg, QRegularExpression(warning));

    // A folder of its own for each data row, so that the listing at the end sees nothing from
    // other tests.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("aFolder")));
    // QTemporaryDir::filePath turns an empty name into the path of the folder itself, which would
    // repeat the case of a folder as target. The empty name is therefore passed on as it is.
    const QString path = target.isEmpty() ? QString() : dir.filePath(target);

    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("csv_basic.kvxml"))).succeeded());
    const ExportResult result
        = exportCsv(handler, path, true, QStringLiteral(","), QStringLiteral("."), true);
    QCOMPARE(result.signalCount, 1);
    QCOMPARE(result.result, false);
    // The folder made above is all that may remain: no output file, and no "missing" folder
    // created on the way.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("aFolder")});
}

void TestCsvExport::failedWriteIsReported()
{
    // On Linux this device can be opened for writing, but writes to it fail as on a full disk.
    // That reaches the error path after a successful open without filling a real one.
    const QString deviceFull = QStringLiteral("/dev/full");
    if (!QFile::exists(deviceFull))
        QSKIP("no /dev/full on this system");
    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("csv_settings.kvxml"))).succeeded());
    WarningGuard::expect(QtWarningMsg, "writing the CSV file failed \"/dev/full\" \"\"");
    const ExportResult result
        = exportCsv(handler, deviceFull, false, QStringLiteral(","), QStringLiteral("."), true);
    QCOMPARE(result.signalCount, 1);
    QCOMPARE(result.result, false);
}

// A handler that has not read a report must still answer the request, with one signal that reports
// failure. Otherwise a caller waiting for csvExportComplete would wait for good. No file may be
// created for it.
void TestCsvExport::exportBeforeConversion()
{
    ReportConverter::Handler handler;
    const QString target = m_dir.filePath(QStringLiteral("before.csv"));
    const ExportResult result
        = exportCsv(handler, target, false, QStringLiteral(","), QStringLiteral("."), true);
    QCOMPARE(result.signalCount, 1);
    QCOMPARE(result.result, false);
    QVERIFY(!QFile::exists(target));
}

void TestCsvExport::overwritesExistingFile()
{
    ReportConverter::Handler handler;
    QVERIFY(convert(handler, fixture(QStringLiteral("csv_basic.kvxml"))).succeeded());
    const QString fresh = m_dir.filePath(QStringLiteral("fresh.csv"));
    const QString existing = m_dir.filePath(QStringLiteral("existing.csv"));
    {
        // The inner scope closes the file, so its 20000 bytes are on disk before the export runs.
        // They are far more than the export writes: if the old content were not replaced as a
        // whole, a tail of x would remain.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(20000, 'x'));
    }
    QVERIFY(
        exportCsv(handler, fresh, true, QStringLiteral(","), QStringLiteral("."), false).result);
    QVERIFY(
        exportCsv(handler, existing, true, QStringLiteral(","), QStringLiteral("."), false).result);
    QFile freshFile(fresh);
    QFile existingFile(existing);
    QVERIFY(freshFile.open(QIODevice::ReadOnly));
    QVERIFY(existingFile.open(QIODevice::ReadOnly));
    const QByteArray content = existingFile.readAll();
    // Makes sure there is real content before the two files are compared, since two empty files
    // would be equal as well.
    QVERIFY(content.startsWith("\"\",\"Ch \"\"A\"\"\""));
    QCOMPARE(content, freshFile.readAll());
}

void TestCsvExport::modelOnlyReadWritesTheSameFile_data()
{
    QTest::addColumn<bool>("includeSettings");
    QTest::newRow("values only") << false;
    QTest::newRow("with settings") << true;
}

void TestCsvExport::modelOnlyReadWritesTheSameFile()
{
    // Both reads use the same generated report and the same export options, so the two CSV files
    // can differ only through the way the report was read.
    QFETCH(bool, includeSettings);
    // Several chunks of rows, settings changes and status records among them.
    ReportGeneratorOptions options;
    options.channels = 4;
    options.rows = 5000;
    options.screenshots = 0;
    options.valueDigits = 7;
    options.statusEvery = 100;
    options.settingsEvery = 300;
    const QString report = m_dir.filePath(QStringLiteral("generated.kvxml"));
    {
        // Closing the file at the end of this scope flushes it. The reader opens the report by
        // name and could otherwise find it cut short.
        QFile file(report);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(ReportGenerator(options).write(&file));
    }
    const QString fromPage = m_dir.filePath(QStringLiteral("from-page.csv"));
    const QString fromModel = m_dir.filePath(QStringLiteral("from-model.csv"));
    {
        // Each read has a handler of its own. With a shared one the second export could pass on
        // the model left by the first read.
        ReportConverter::Handler handler;
        QVERIFY(convert(handler, report).succeeded());
        QVERIFY(exportCsv(handler, fromPage, true, QStringLiteral(";"), QStringLiteral("."),
                          includeSettings)
                    .succeeded());
    }
    {
        ReportConverter::Handler handler;
        // Passing nullptr as the second argument is what asks for the model without the page.
        // Completion comes through processingComplete, so that is the signal to watch here, not
        // csvExportComplete.
        const ExportResult read
            = ConverterSupport::spyRequest(handler, &ReportConverter::Handler::processingComplete,
                                           [&] { handler.onProcessRequest(report, nullptr); });
        QVERIFY(read.succeeded());
        QVERIFY(exportCsv(handler, fromModel, true, QStringLiteral(";"), QStringLiteral("."),
                          includeSettings)
                    .succeeded());
    }
    const QStringList expected = readRows(fromPage);
    // 5000 times and two header rows. readRows gives an empty list when it cannot open a file, and
    // this keeps two empty lists from passing as equal.
    QCOMPARE(expected.size(), 2 + options.rows);
    QCOMPARE(readRows(fromModel), expected);
}

void TestCsvExport::numbersReadBackBitForBit_data()
{
    QTest::addColumn<bool>("shortest");
    // Both number formats must restore the stored doubles exactly. The last row adds a decimal
    // comma, to show that the replacement loses no digits.
    QTest::addColumn<QString>("decimalPoint");
    QTest::newRow("17 digits") << false << QStringLiteral(".");
    QTest::newRow("shortest") << true << QStringLiteral(".");
    QTest::newRow("shortest with decimal comma") << true << QStringLiteral(",");
}

void TestCsvExport::numbersReadBackBitForBit()
{
    QFETCH(bool, shortest);
    QFETCH(QString, decimalPoint);
    ReportGeneratorOptions generated;
    generated.channels = 3;
    generated.rows = 400;
    generated.screenshots = 0;
    // Nine significant digits are more than a float can hold in general, and most such decimals
    // have no exact double, so the two number formats give texts of clearly different length.
    generated.valueDigits = 9;
    const QString report = m_dir.filePath(QStringLiteral("numbers.kvxml"));
    {
        QFile file(report);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(ReportGenerator(generated).write(&file));
    }
    ReportConverter::Handler handler;
    QVERIFY(convert(handler, report).succeeded());
    CsvExportOptions options;
    // Must differ from the decimal comma of the last data row, or splitting a row would cut its
    // numbers in two.
    options.separator = QStringLiteral(";");
    options.decimalPoint = decimalPoint;
    options.shortestNumbers = shortest;
    // Limits the export to two columns for each channel, charge first. The cell positions computed
    // in the loop rely on this order.
    options.quantities
        = QStringList {QStringLiteral("apparentCharge"), QStringLiteral("rmsVoltage")};
    const QString target = m_dir.filePath(QStringLiteral("numbers.csv"));
    QVERIFY(
        ConverterSupport::spyRequest(handler, &ReportConverter::Handler::csvExportComplete, [&] {
            handler.onSaveToCsvWithOptions(target, options);
        }).succeeded());

    const QStringList rows = readRows(target);
    const auto &model = handler.measuredValues().rows();
    QCOMPARE(rows.size(), 2 + int(model.size()));
    // q and v are positions in the model's values, which need not match the order of the CSV
    // columns. They serve for reading the model, while the cell is found from the order in
    // options.quantities.
    const int q = handler.columnIndex().value(QStringLiteral("apparentCharge"));
    const int v = handler.columnIndex().value(QStringLiteral("rmsVoltage"));
    // Puts the dot back before parsing, so "0,3" is read as "0.3"; with a decimal dot the
    // replacement changes nothing. An empty cell reads as 0 and so fails the comparison unless the
    // stored value is 0 too.
    const auto readBack = [&](const QString &text) {
        QString c = text;
        c.replace(decimalPoint, QStringLiteral("."));
        return std::strtod(c.toLatin1().constData(), nullptr);
    };
    int longest = 0;
    // Skips the two header rows. The loop then walks the model and the file in step, which works
    // because the export writes the times in the order of the model.
    int row = 2;
    for (const auto &[time, channels] : model) {
        const QStringList cells = rows.at(row++).split(QLatin1Char(';'));
        QCOMPARE(cells.size(), 1 + 2 * 3);
        const double readTime = readBack(cells.at(0));
        // Compares the bytes, which is stricter than ==: a zero that lost its sign would be
        // noticed.
        QVERIFY2(std::memcmp(&readTime, &time, sizeof time) == 0, qPrintable(cells.at(0)));
        for (std::size_t c = 0; c < channels.size(); ++c) {
            for (const int column : {q, v}) {
                const double stored = channels[c].values[std::size_t(column)];
                // Each channel takes two cells after the time. For c = 2 the charge is in cell 5
                // and the voltage in cell 6.
                const QString text = cells.at(int(1 + 2 * c) + (column == q ? 0 : 1));
                const double back = readBack(text);
                QVERIFY2(std::memcmp(&back, &stored, sizeof back) == 0, qPrintable(text));
                // Feeds the length check at the end. A sign, nine digits, a dot and an exponent
                // such as e-12 make 15 characters, within the limit of 16. Seventeen digits with a
                // dot and that exponent make 22, above the required 20.
                longest = std::max(longest, int(text.size()));
            }
        }
    }
    // The values have 9 significant digits: the shortest form needs no more than those, the
    // default form spells out 17 where a value is not exact.
    if (shortest)
        QVERIFY2(longest <= 16, qPrintable(QString::number(longest)));
    else
        QVERIFY2(longest >= 20, qPrintable(QString::number(longest)));
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc file included after it
// holds the meta-object code that a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
