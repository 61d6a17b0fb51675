// quillmere-generate-report: reproducible, well-formed reports with the requested shape.
#include "clitestutils.h"
#include "warningguard.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Shared by generate() and the existence check in initTestCase. badOptionsAreUsageErrors spells
// the same name out again, as the prefix the tool must put before its messages.
const QString tool = QStringLiteral("quillmere-generate-report");

// Tallies filled by readShape in one pass and compared with the requested options afterwards. The
// two flags start as true and are only ever cleared, so a report without any row leaves them true;
// the row count has to be checked beside them.
struct ReportShape
{
    QString error;
    int devices = 0;
    int measuredData = 0;
    int screenshots = 0;
    int systemScreenshots = 0;
    // Counts embedded files that decode as PNG, not screenshot elements, so a screenshot with
    // broken or missing image data shows up as a difference between the two counts.
    int validImages = 0;
    // This and milliVoltSettings count text tokens inside their elements, not the elements
    // themselves, so an empty element adds nothing. The test only asks whether they are above
    // zero.
    int timeDomainSettings = 0;
    int milliVoltSettings = 0;
    int threeBandFilters = 0;
    int statusesWithResults = 0;
    bool rowsOnTheirIntervals = true;
    bool everyRowHasEveryChannel = true;
    QSet<QString> screenshotTypes;
    QHash<int, QSet<QString>> valueNames; // channel -> value names met
    QSet<QString> topLevel; // children of pdMeasurement
};

/// Reads a report the way the converter does: one forward pass with QXmlStreamReader.
ReportShape readShape(const QByteArray &xml, int channels, double interval)
{
    ReportShape shape;
    QXmlStreamReader reader(xml);
    // Names of the open elements, outermost first. At a start tag the last entry is the parent, at
    // text it is the element holding the text. For the root the index is -1, where value() returns
    // an empty string instead of failing.
    QStringList path;
    int channelsInRow = 0;
    int currentDevice = -1;
    QString screenshotText;
    while (!reader.atEnd()) {
        // Malformed input yields an Invalid token, which no branch handles, and atEnd() then ends
        // the loop. An EndElement is reported only for an element that was opened, so takeLast()
        // below never meets an empty path.
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString parent = path.value(path.size() - 1);
            if (parent == QLatin1String("pdMeasurement"))
                shape.topLevel << name;
            if (name == QLatin1String("device") && parent == QLatin1String("sensorList"))
                ++shape.devices;
            if (name == QLatin1String("measuredData")) {
                ++shape.measuredData;
                channelsInRow = 0;
                const double t = attributes.value(QLatin1String("timestamp")).toDouble();
                // The counter already includes this row, hence the minus one. With an interval of
                // 0.3 the third row is expected at 0.6 and passes strictly between 0.45 and 0.75,
                // so small deviations are accepted but a skipped or doubled row is not. A missing
                // timestamp reads as 0 and passes for the first row only.
                const int expectedRow = shape.measuredData - 1;
                if (std::abs(t - expectedRow * interval) >= interval / 2)
                    shape.rowsOnTheirIntervals = false;
            }
            if (name == QLatin1String("dataForDevice")) {
                ++channelsInRow;
                // Stays set until the next dataForDevice, so that the value elements nested below
                // it are booked under this channel.
                currentDevice = attributes.value(QLatin1String("deviceId")).toInt();
            }
            // The children of these three containers are the measured values. They go into one set
            // per channel over all rows, so the set holds distinct names however many rows repeat
            // them.
            if (parent == QLatin1String("basicData") || parent == QLatin1String("rivData")
                || parent == QLatin1String("additionalStatistics"))
                shape.valueNames[currentDevice] << name;
            if (name == QLatin1String("screenshot")) {
                ++shape.screenshots;
                // A screenshot that names no device belongs to the whole system.
                if (!attributes.hasAttribute(QLatin1String("deviceId")))
                    ++shape.systemScreenshots;
                shape.screenshotTypes << attributes.value(QLatin1String("type")).toString();
            }
            if (name == QLatin1String("embeddedFile"))
                screenshotText.clear();
            if (name == QLatin1String("tbandFilter")
                && attributes.value(QLatin1String("enabled")) == QLatin1String("true"))
                ++shape.threeBandFilters;
            if (name == QLatin1String("deviceStatus")
                && attributes.hasAttribute(QLatin1String("passFailStatus1")))
                ++shape.statusesWithResults;
            // Pushed only after the checks above, which need the parent as the last entry.
            path << name;
        } else if (token == QXmlStreamReader::EndElement) {
            const QString name = path.takeLast();
            // The count is complete only at the end tag; the start tag of the next row resets it.
            if (name == QLatin1String("measuredData") && channelsInRow != channels)
                shape.everyRowHasEveryChannel = false;
            if (name == QLatin1String("embeddedFile")) {
                const QByteArray png = QByteArray::fromBase64(screenshotText.toLatin1());
                if (!QImage::fromData(png, "PNG").isNull())
                    ++shape.validImages;
            }
        } else if (token == QXmlStreamReader::Characters) {
            const QString name = path.value(path.size() - 1);
            // The reader may deliver one text in several tokens, so the pieces are appended.
            // simplified() turns line breaks and tabs into single spaces, which are then removed:
            // "iVBO", a line break and "Rw0K" become "iVBORw0K".
            if (name == QLatin1String("embeddedFile"))
                screenshotText += reader.text().toString().simplified().remove(QLatin1Char(' '));
            if (name == QLatin1String("measurementDomain")
                && reader.text() == QLatin1String("time"))
                ++shape.timeDomainSettings;
            if (name == QLatin1String("mVPdMode"))
                ++shape.milliVoltSettings;
        }
    }
    // Also covers a document that ends too early. The tallies then describe only the part before
    // the error, so callers look at the error first.
    if (reader.hasError())
        shape.error = QStringLiteral("%1 at %2:%3")
                          .arg(reader.errorString())
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber());
    return shape;
}

} // namespace

// Each test starts the generator as a separate process through generate() and judges its exit
// code, stdout and stderr; the shape tests hand stdout on to readShape. Qt Test runs initTestCase
// first, and a failure there keeps the other tests from running. A slot with a _data partner runs
// once for each of its rows.
class TestReportGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameSeedGivesSameBytes_data();
    void sameSeedGivesSameBytes();
    void otherSeedGivesOtherReport();
    void fileAndStdoutAgree();
    void reportHasRequestedShape_data();
    void reportHasRequestedShape();
    void targetSizeIsReached();
    void badOptionsAreUsageErrors_data();
    void badOptionsAreUsageErrors();

private:
    ToolRun generate(const QStringList &arguments) const
    {
        return runTool(tool, arguments, m_config.path());
    }

    QTemporaryDir m_config;
    // Holds the report written with -o; the folder goes away with the test object.
    QTemporaryDir m_work;
};

void TestReportGenerator::initTestCase()
{
    WarningGuard::install();
    // QTemporaryDir reports a failed creation only through isValid().
    QVERIFY(m_config.isValid());
    QVERIFY(m_work.isValid());
    QVERIFY2(QFile::exists(toolPath(tool)), qPrintable(toolPath(tool)));
}

void TestReportGenerator::sameSeedGivesSameBytes_data()
{
    QTest::addColumn<QStringList>("arguments");

    // Without any option the tool must fall back on a fixed seed, or two runs would differ.
    QTest::newRow("defaults") << QStringList {};
    QTest::newRow("five channels with many screenshots")
        << QStringList {QStringLiteral("--channels"),    QStringLiteral("5"),
                        QStringLiteral("--rows"),        QStringLiteral("120"),
                        QStringLiteral("--screenshots"), QStringLiteral("16"),
                        QStringLiteral("--seed"),        QStringLiteral("77")};
}

void TestReportGenerator::sameSeedGivesSameBytes()
{
    QFETCH(QStringList, arguments);

    const ToolRun first = generate(arguments);
    const ToolRun second = generate(arguments);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(second.exitCode, 0);
    // Two empty outputs would also be equal, so the comparison needs a report of some length
    // first.
    QVERIFY(first.out.size() > 1000);
    QVERIFY(first.out == second.out);
}

void TestReportGenerator::otherSeedGivesOtherReport()
{
    const ToolRun one = generate({QStringLiteral("--seed"), QStringLiteral("1")});
    const ToolRun two = generate({QStringLiteral("--seed"), QStringLiteral("2")});
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(two.exitCode, 0);
    QVERIFY(one.out != two.out);
}

// Both runs use the same rows and the default seed, so this comparison relies on the output being
// reproducible.
void TestReportGenerator::fileAndStdoutAgree()
{
    const QString file = m_work.filePath(QStringLiteral("report.kvxml"));
    const ToolRun toFile
        = generate({QStringLiteral("--rows"), QStringLiteral("50"), QStringLiteral("-o"), file});
    const ToolRun toStdout = generate({QStringLiteral("--rows"), QStringLiteral("50")});
    QCOMPARE(toFile.exitCode, 0);
    QVERIFY(toFile.out.isEmpty());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll() == toStdout.out);
}

void TestReportGenerator::reportHasRequestedShape_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("screenshots");
    QTest::addColumn<double>("interval");

    // The rows lie on both sides of the limits checked below: millivolt settings appear from two
    // channels on, time-domain settings from three. No screenshots and a single measured row are
    // the smallest cases.
    QTest::newRow("one channel, no screenshots") << 1 << 30 << 0 << 0.3;
    QTest::newRow("two channels") << 2 << 80 << 3 << 0.3;
    QTest::newRow("three channels, half-second interval") << 3 << 200 << 4 << 0.5;
    QTest::newRow("six channels, one row") << 6 << 1 << 1 << 0.3;
}

void TestReportGenerator::reportHasRequestedShape()
{
    QFETCH(int, channels);
    QFETCH(int, rows);
    QFETCH(int, screenshots);
    QFETCH(double, interval);

    const ToolRun result = generate({QStringLiteral("--channels"), QString::number(channels),
                                     QStringLiteral("--rows"), QString::number(rows),
                                     QStringLiteral("--screenshots"), QString::number(screenshots),
                                     QStringLiteral("--interval"), QString::number(interval)});
    QCOMPARE(result.exitCode, 0);
    const ReportShape shape = readShape(result.out, channels, interval);
    QVERIFY2(shape.error.isEmpty(), qPrintable(shape.error));
    QCOMPARE(shape.devices, channels);
    QCOMPARE(shape.measuredData, rows);
    QVERIFY(shape.everyRowHasEveryChannel);
    QVERIFY(shape.rowsOnTheirIntervals);
    QCOMPARE(shape.screenshots, screenshots);
    QCOMPARE(shape.validImages, screenshots);
    // However many screenshots are requested, exactly one belongs to the system: of 3, two carry a
    // deviceId.
    QCOMPARE(shape.systemScreenshots, screenshots > 0 ? 1 : 0);
    if (screenshots > 0)
        QVERIFY(shape.screenshotTypes.contains(QStringLiteral("systemOverview")));
    // One key for each channel; a value met outside any dataForDevice would add the key -1 and
    // fail here.
    QCOMPARE(shape.valueNames.size(), channels);
    for (auto it = shape.valueNames.cbegin(); it != shape.valueNames.cend(); ++it)
        QVERIFY2(it.value().size() >= 16, qPrintable(QString::number(it.key())));
    // Comparing two truth values checks both directions: the settings must be there from three
    // channels on and must be absent below that.
    QCOMPARE(shape.timeDomainSettings > 0, channels >= 3);
    QCOMPARE(shape.milliVoltSettings > 0, channels >= 2);
    QVERIFY(shape.threeBandFilters > 0);
    QCOMPARE(shape.statusesWithResults, channels);
    for (const char *element : {"sensorList", "assessmentThresholds", "measuredData"})
        QVERIFY2(shape.topLevel.contains(QLatin1String(element)), element);
    QCOMPARE(shape.topLevel.contains(QStringLiteral("screenshots")), screenshots > 0);
    QCOMPARE(shape.topLevel.contains(QStringLiteral("threePardSettings")), channels >= 3);
}

void TestReportGenerator::targetSizeIsReached()
{
    const ToolRun result = generate({QStringLiteral("--channels"), QStringLiteral("4"),
                                     QStringLiteral("--target-size"), QStringLiteral("3")});
    QCOMPARE(result.exitCode, 0);
    // The option counts in millions of bytes. For 3, sizes between 2.85 and 3.15 million bytes
    // pass.
    QVERIFY2(std::abs(result.out.size() - 3e6) < 0.05 * 3e6,
             qPrintable(QString::number(result.out.size())));
    // Only the error is used here, so the interval passed does not affect the outcome.
    QVERIFY(readShape(result.out, 4, 0.3).error.isEmpty());
}

void TestReportGenerator::badOptionsAreUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no channels") << QStringList {QStringLiteral("--channels"), QStringLiteral("0")};
    QTest::newRow("rows not a number")
        << QStringList {QStringLiteral("--rows"), QStringLiteral("many")};
    QTest::newRow("negative interval")
        << QStringList {QStringLiteral("--interval"), QStringLiteral("-1")};
    QTest::newRow("unknown option") << QStringList {QStringLiteral("--colour")};
    QTest::newRow("stray argument") << QStringList {QStringLiteral("report.kvxml")};
}

void TestReportGenerator::badOptionsAreUsageErrors()
{
    QFETCH(QStringList, arguments);

    // A refused command line must leave stdout empty, so that a redirected report never contains a
    // message.
    const ToolRun result = generate(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY(result.err.startsWith("quillmere-generate-report: "));
}

// Only a QCoreApplication is created, so the test needs no display; decoding PNG data with QImage
// works without one.
QTEST_GUILESS_MAIN(TestReportGenerator)
#include "tst_reportgenerator.moc"
