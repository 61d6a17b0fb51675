// quillmere-report as a user runs it: exit codes, messages, the page and the exported files.
#include "clitestutils.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString tool = QStringLiteral("quillmere-report");
const QByteArray pageStart = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta "
                             "charset=\"utf-8\"/>";
const QByteArray pageEnd = "</div></body></html>";

QString samplePath()
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml");
}

QString dataPath(const QString &name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/cli/") + name;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void exitCodes_data();
    void exitCodes();
    void usageErrorsExplainOnStderr_data();
    void usageErrorsExplainOnStderr();
    void helpGoesToStdout();

    void htmlPageFrame();
    void htmlToFileMatchesStdout();
    void missingFileWritesErrorPage();
    void brokenReportShowsErrorBlock();
    void localeIsAccepted_data();
    void localeIsAccepted();

    void csvWritesFile_data();
    void csvWritesFile();
    void imagesProduceFiles();
    void diagramsPrintTwoSvgs_data();
    void diagramsPrintTwoSvgs();

private:
    ToolRun run(const QStringList &arguments) const
    {
        return runTool(tool, arguments, m_config.path());
    }

    QTemporaryDir m_config;
    QTemporaryDir m_work;
};

void TestCli::initTestCase()
{
    QVERIFY(m_config.isValid());
    QVERIFY(m_work.isValid());
    QVERIFY2(QFile::exists(toolPath(tool)), qPrintable(toolPath(tool)));
    QVERIFY(QFile::exists(samplePath()));
}

void TestCli::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    const QString sample = samplePath();
    const QString missing = dataPath(QStringLiteral("no-such-report.kvxml"));
    QTest::newRow("html of the sample") << QStringList {QStringLiteral("html"), sample} << 0;
    QTest::newRow("html of a missing file") << QStringList {QStringLiteral("html"), missing} << 1;
    QTest::newRow("html of an empty file")
        << QStringList {QStringLiteral("html"), dataPath(QStringLiteral("empty.kvxml"))} << 1;
    QTest::newRow("html of XML that is not a report")
        << QStringList {QStringLiteral("html"), dataPath(QStringLiteral("not-a-report.kvxml"))}
        << 1;
    QTest::newRow("html of a report cut off after it started")
        << QStringList {QStringLiteral("html"), dataPath(QStringLiteral("truncated.kvxml"))} << 0;
    QTest::newRow("csv of a missing file")
        << QStringList {QStringLiteral("csv"), missing, QStringLiteral("-o"),
                        m_work.filePath(QStringLiteral("missing.csv"))}
        << 1;
    QTest::newRow("images of a missing file")
        << QStringList {QStringLiteral("images"), missing, QStringLiteral("-o"),
                        m_work.filePath(QStringLiteral("missing-images"))}
        << 1;
    QTest::newRow("diagrams of a channel the report lacks")
        << QStringList {QStringLiteral("diagrams"), sample, QStringLiteral("--device"),
                        QStringLiteral("99")}
        << 1;
    QTest::newRow("no command") << QStringList {} << 2;
    QTest::newRow("unknown command") << QStringList {QStringLiteral("convert"), sample} << 2;
    QTest::newRow("unknown option")
        << QStringList {QStringLiteral("html"), sample, QStringLiteral("--fast")} << 2;
    QTest::newRow("unknown global option")
        << QStringList {QStringLiteral("--fast"), QStringLiteral("html"), sample} << 2;
    QTest::newRow("missing report argument") << QStringList {QStringLiteral("html")} << 2;
    QTest::newRow("two report arguments")
        << QStringList {QStringLiteral("html"), sample, sample} << 2;
    QTest::newRow("option without its value")
        << QStringList {QStringLiteral("html"), sample, QStringLiteral("-o")} << 2;
    QTest::newRow("csv without output file") << QStringList {QStringLiteral("csv"), sample} << 2;
    QTest::newRow("images without output folder")
        << QStringList {QStringLiteral("images"), sample} << 2;
    QTest::newRow("diagrams without channel")
        << QStringList {QStringLiteral("diagrams"), sample} << 2;
    QTest::newRow("diagrams with a channel that is no number")
        << QStringList {QStringLiteral("diagrams"), sample, QStringLiteral("--device"),
                        QStringLiteral("first")}
        << 2;
    QTest::newRow("diagrams with an unknown PD quantity")
        << QStringList {QStringLiteral("diagrams"), sample,
                        QStringLiteral("--device"), QStringLiteral("1"),
                        QStringLiteral("--pd"),     QStringLiteral("charge")}
        << 2;
    QTest::newRow("diagrams with an unknown voltage quantity")
        << QStringList {QStringLiteral("diagrams"),  sample,
                        QStringLiteral("--device"),  QStringLiteral("1"),
                        QStringLiteral("--voltage"), QStringLiteral("apparentCharge")}
        << 2;
    QTest::newRow("unknown locale")
        << QStringList {QStringLiteral("--locale"), QStringLiteral("xx"), QStringLiteral("html"),
                        sample}
        << 2;
}

void TestCli::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    const ToolRun result = run(arguments);
    QVERIFY(result.finishedNormally);
    QCOMPARE(result.exitCode, exitCode);
}

void TestCli::usageErrorsExplainOnStderr_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString sample = samplePath();
    QTest::newRow("unknown command") << QStringList {QStringLiteral("convert"), sample}
                                     << QStringLiteral("unknown command \"convert\"");
    QTest::newRow("unknown option")
        << QStringList {QStringLiteral("html"), sample, QStringLiteral("--fast")}
        << QStringLiteral("Unknown option 'fast'.");
    QTest::newRow("missing report argument")
        << QStringList {QStringLiteral("csv")} << QStringLiteral("missing argument REPORT");
    QTest::newRow("csv without output file")
        << QStringList {QStringLiteral("csv"), sample}
        << QStringLiteral("csv needs an output file (-o FILE)");
}

void TestCli::usageErrorsExplainOnStderr()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const ToolRun result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    const QString err = QString::fromUtf8(result.err);
    QCOMPARE(err.section(QLatin1Char('\n'), 0, 0), QStringLiteral("quillmere-report: ") + message);
    QVERIFY2(err.contains(QLatin1String("\nUsage: quillmere-report [--locale NAME] ")),
             qPrintable(err));
}

void TestCli::helpGoesToStdout()
{
    const ToolRun result = run({QStringLiteral("--help")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.err.isEmpty());
    for (const char *command :
         {"  html REPORT", "  csv REPORT", "  images REPORT", "  diagrams REPORT"})
        QVERIFY2(result.out.contains(command), command);

    const ToolRun csvHelp = run({QStringLiteral("csv"), QStringLiteral("--help")});
    QCOMPARE(csvHelp.exitCode, 0);
    QVERIFY(csvHelp.out.contains("--include-settings"));
}

void TestCli::htmlPageFrame()
{
    const ToolRun result = run({QStringLiteral("html"), samplePath()});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.err.isEmpty());
    QVERIFY2(result.out.startsWith(pageStart), result.out.left(200).constData());
    QVERIFY2(result.out.endsWith(pageEnd), result.out.right(200).constData());
    for (const char *table :
         {"<table id=\"headData\"", "<table id=\"configuration\"", "<table id=\"data\"",
          "<table id=\"screenshots\"", "<table id=\"assessment\""})
        QVERIFY2(result.out.contains(table), table);
    QVERIFY(!result.out.contains("class=\"errorMessage\""));
}

/// Guards against the last bytes of the page being lost when the output is a file.
void TestCli::htmlToFileMatchesStdout()
{
    const QString page = m_work.filePath(QStringLiteral("page.html"));
    const ToolRun toFile = run({QStringLiteral("html"), samplePath(), QStringLiteral("-o"), page});
    QCOMPARE(toFile.exitCode, 0);
    QVERIFY(toFile.out.isEmpty());
    const ToolRun toStdout = run({QStringLiteral("html"), samplePath()});
    const QByteArray written = readFile(page);
    QVERIFY(!written.isEmpty());
    QCOMPARE(written.size(), toStdout.out.size());
    QVERIFY(written == toStdout.out);
}

void TestCli::missingFileWritesErrorPage()
{
    const QString missing = m_work.filePath(QStringLiteral("absent.kvxml"));
    const ToolRun result = run({QStringLiteral("html"), missing});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.startsWith(pageStart));
    QVERIFY(result.out.contains("<div class=\"errorMessage\"><h1>There were some problems loading "
                                "the XML report file.</h1>"));
    QVERIFY(result.out.contains("could not be processed."));
    QVERIFY(result.out.contains("The file could not be found."));
    QVERIFY(result.out.endsWith(pageEnd));
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY(result.err.startsWith("quillmere-report: "));
}

void TestCli::brokenReportShowsErrorBlock()
{
    const ToolRun result
        = run({QStringLiteral("html"), dataPath(QStringLiteral("truncated.kvxml"))});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.contains("could not be fully processed."));
    QVERIFY(result.out.endsWith(pageEnd));
}

void TestCli::localeIsAccepted_data()
{
    QTest::addColumn<QStringList>("arguments");

    const QString sample = samplePath();
    QTest::newRow("English before the command") << QStringList {
        QStringLiteral("--locale"), QStringLiteral("en"), QStringLiteral("html"), sample};
    QTest::newRow("German before the command") << QStringList {
        QStringLiteral("--locale"), QStringLiteral("de"), QStringLiteral("html"), sample};
    QTest::newRow("French with a region")
        << QStringList {QStringLiteral("--locale=fr_FR"), QStringLiteral("html"), sample};
    QTest::newRow("Japanese after the command") << QStringList {
        QStringLiteral("html"), sample, QStringLiteral("--locale"), QStringLiteral("ja")};
}

void TestCli::localeIsAccepted()
{
    QFETCH(QStringList, arguments);

    const ToolRun result = run(arguments);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.startsWith(pageStart));
    QVERIFY(result.out.endsWith(pageEnd));
}

void TestCli::csvWritesFile_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("headerStart");
    QTest::addColumn<QString>("expectedFragment");

    QTest::newRow("defaults") << QStringList {} << QStringLiteral("\"Time [s]\";\"IEC 60270 ")
                              << QStringLiteral("\";\"Bushing L1\";\"\";");
    QTest::newRow("comma separator without quotes")
        << QStringList {QStringLiteral("--separator"), QStringLiteral(","),
                        QStringLiteral("--no-quote")}
        << QStringLiteral("Time [s],IEC 60270 ") << QStringLiteral(",Bushing L1,,");
    QTest::newRow("tab separator")
        << QStringList {QStringLiteral("--separator"), QStringLiteral("\\t")}
        << QStringLiteral("\"Time [s]\"\t\"IEC 60270 ") << QStringLiteral("\t\"Bushing L1\"");
    QTest::newRow("comma decimal point")
        << QStringList {QStringLiteral("--decimal-point"), QStringLiteral(",")}
        << QStringLiteral("\"Time [s]\";") << QStringLiteral("\n0,29999999999999999;");
    QTest::newRow("with settings")
        << QStringList {QStringLiteral("--include-settings")} << QStringLiteral("\"Time [s]\";")
        << QStringLiteral("\"PD calibration factor\"");
}

void TestCli::csvWritesFile()
{
    QFETCH(QStringList, options);
    QFETCH(QString, headerStart);
    QFETCH(QString, expectedFragment);

    const QString csv = m_work.filePath(QStringLiteral("values-%1.csv")
                                            .arg(QString::fromLatin1(QTest::currentDataTag())
                                                     .replace(QLatin1Char(' '), QLatin1Char('-'))));
    const ToolRun result = run(
        QStringList {QStringLiteral("csv"), samplePath(), QStringLiteral("-o"), csv} + options);
    QCOMPARE(result.exitCode, 0);
    const QString text = QString::fromUtf8(readFile(csv));
    QVERIFY(!text.isEmpty());
    QCOMPARE(text.section(QLatin1Char('\n'), 1, 1).left(headerStart.size()), headerStart);
    QVERIFY2(text.contains(expectedFragment), qPrintable(expectedFragment));
    if (!options.contains(QStringLiteral("--include-settings")))
        QVERIFY(!text.contains(QLatin1String("PD calibration factor")));
    // Two header rows and one row per measured time.
    QCOMPARE(text.count(QLatin1Char('\n')), 2 + 200);
}

void TestCli::imagesProduceFiles()
{
    // The image names start with the report's name up to its first dot.
    const QString report = m_work.filePath(QStringLiteral("sample-report.copy.kvxml"));
    QFile::remove(report);
    QVERIFY(QFile::copy(samplePath(), report));
    const QString folder = m_work.filePath(QStringLiteral("images/nested"));

    const ToolRun result = run({QStringLiteral("images"), report, QStringLiteral("-o"), folder});
    QCOMPARE(result.exitCode, 0);
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 4);
    QVERIFY2(
        files.contains(QStringLiteral("sample-report_screenshot-at_19.8-type_systemOverview.png")),
        qPrintable(files.join(QLatin1Char(' '))));
    for (const QString &file : files) {
        QVERIFY2(file.startsWith(QLatin1String("sample-report_screenshot-at_")), qPrintable(file));
        QImage image;
        QVERIFY2(image.load(QDir(folder).filePath(file), "PNG"), qPrintable(file));
        QVERIFY(!image.isNull());
    }
}

void TestCli::diagramsPrintTwoSvgs_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("deviceId");

    QTest::newRow("default quantities") << QStringList {} << QStringLiteral("2");
    QTest::newRow("peak charge over peak voltage")
        << QStringList {QStringLiteral("--pd"), QStringLiteral("peakCharge"),
                        QStringLiteral("--voltage"), QStringLiteral("peakVoltage")}
        << QStringLiteral("1");
}

void TestCli::diagramsPrintTwoSvgs()
{
    QFETCH(QStringList, options);
    QFETCH(QString, deviceId);

    const ToolRun result = run(
        QStringList {QStringLiteral("diagrams"), samplePath(), QStringLiteral("--device"), deviceId}
        + options);
    QCOMPARE(result.exitCode, 0);
    const QString out = QString::fromUtf8(result.out);
    QCOMPARE(out.count(QLatin1String("<svg ")), 2);
    QCOMPARE(out.count(QLatin1String("</svg>")), 2);
    QCOMPARE(out.count(QStringLiteral("deviceId=\"%1\"").arg(deviceId)) >= 2, true);
    QVERIFY(out.contains(QLatin1String("timeDia")));
    QVERIFY(out.endsWith(QLatin1String("</svg>\n")));
    // The time diagram comes first, a line break separates the two.
    const int firstEnd = out.indexOf(QLatin1String("</svg>"));
    QVERIFY(out.indexOf(QLatin1String("timeDia")) < firstEnd);
    QCOMPARE(out.mid(firstEnd + 6, 1), QStringLiteral("\n"));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
