// The reader on its own, without a page: which sections it reports, in which order, and what
// the model holds when each is reported.
#include "reportreader.h"
#include "warningguard.h"

#include <QFile>
#include <QStringList>
#include <QtTest>

using quillmere::ReportModel;
using quillmere::ReportReader;

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/") + name;
}

/// What the reader reported while it read \a path, each section with what the model held.
struct Reading
{
    QStringList sections;
    bool completed = false;
    bool hasError = false;
};

Reading readFixture(const QString &path)
{
    ReportModel model;
    ReportReader reader(model);
    reader.reset();
    Reading reading;
    // Each section with the model's state when it comes: the General Information and the
    // channels are complete, and no measured value has been read yet, so that the page can
    // send them at once.
    const auto note = [&](const char *name) {
        return [&reading, &model, name] {
            QString entry = QLatin1String(name);
            if (model.testInfo)
                entry += QLatin1String(" info");
            if (!model.devices.empty())
                entry += QLatin1String(" channels");
            if (!model.measuredValues.isEmpty())
                entry += QLatin1String(" values");
            reading.sections << entry;
        };
    };
    ReportReader::Sections sections;
    sections.documentStarted = note("document");
    sections.reportStarted = note("report");
    sections.generalInformationRead = note("general");
    sections.channelsRead = note("sensors");
    sections.documentRead = note("end");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return reading;
    reading.completed = reader.read(file, sections, [] { return false; });
    reading.hasError = reader.hasError();
    return reading;
}

} // namespace

class TestReaderSections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void reportsSectionsInDocumentOrder_data();
    /// Guards against a section reported late (after the measured data) or twice.
    void reportsSectionsInDocumentOrder();
    void stopsWhenAsked();
};

void TestReaderSections::reportsSectionsInDocumentOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<bool>("hasError");

    QTest::newRow("complete report")
        << QStringLiteral("reader/full.kvxml")
        << QStringList {QStringLiteral("document"), QStringLiteral("report"),
                        QStringLiteral("general info"), QStringLiteral("sensors info channels"),
                        QStringLiteral("end info channels values")}
        << false;
    QTest::newRow("not a report: only its end")
        << QStringLiteral("reader/root-only.kvxml") << QStringList {QStringLiteral("end")} << false;
    QTest::newRow("channels without test information")
        << QStringLiteral("reader/devices-without-id.kvxml")
        << QStringList {QStringLiteral("document"), QStringLiteral("report"),
                        QStringLiteral("sensors channels"), QStringLiteral("end channels")}
        << false;
    QTest::newRow("ends before the document's end")
        << QStringLiteral("cli/truncated.kvxml")
        << QStringList {QStringLiteral("document"), QStringLiteral("report"),
                        QStringLiteral("general info"), QStringLiteral("sensors info channels")}
        << true;
}

void TestReaderSections::reportsSectionsInDocumentOrder()
{
    QFETCH(QString, file);
    QFETCH(QStringList, sections);
    QFETCH(bool, hasError);

    const Reading reading = readFixture(fixture(file));
    QVERIFY(reading.completed);
    QCOMPARE(reading.sections, sections);
    QCOMPARE(reading.hasError, hasError);
}

void TestReaderSections::stopsWhenAsked()
{
    ReportModel model;
    ReportReader reader(model);
    reader.reset();
    QFile file(fixture(QStringLiteral("reader/full.kvxml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    int started = 0;
    ReportReader::Sections sections;
    sections.documentStarted = [&started] { ++started; };
    QVERIFY(!reader.read(file, sections, [] { return true; }));
    QCOMPARE(started, 0);
    QVERIFY(!reader.hasError());
    QCOMPARE(reader.state(), ReportReader::NOT_STARTED);
}

QTEST_GUILESS_MAIN(TestReaderSections)
#include "tst_readersections.moc"
