// quillmere-report as a user runs it: exit codes, messages, the page and the exported files.
#include "clitestutils.h"
#include "nonregularfiles.h"
#include "warningguard.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts the built program as a separate process with chosen arguments, then compares its exit
// status, both output streams and the files left behind with fixed expectations. Test slots get a
// ToolRun from run(), or from runShell() where a pipe, a redirection or raw bytes in a name are
// needed, and check that the process ended normally or what status it gave before relying on its
// output. Slots ending in _data fill the table for the slot of the same name, which then runs once
// per row. The runs share one settings folder and nearly all share one work folder, so tests pick
// distinct file names or remove old files first.
const QString tool = QStringLiteral("quillmere-report");
// Compared with startsWith() from byte 0, so a byte order mark, a blank line or a changed
// attribute order in front of the page body makes the tests fail.
const QByteArray pageStart = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta "
                             "charset=\"utf-8\"/>";
// Compared with endsWith(), without a line break after it: a page that loses its last bytes, or
// gains a trailing newline, is noticed.
const QByteArray pageEnd = "</div></body></html>";

QString samplePath()
{
    // The macro has to expand to a plain string literal, since the compiler joins it with the rest
    // of the path.
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml");
}

// Builds the path by joining text and does not check that the file exists; the row for a missing
// report relies on that.
QString dataPath(const QString &name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/cli/") + name;
}

// Returns the whole content as bytes. A file that cannot be opened gives an empty array, just as
// an empty file does, so a test that compares two results should first check that one of them is
// not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QTest finds the private slots by name through the meta-object, which is why Q_OBJECT and the moc
// include at the end of the file are needed. A new table-driven test needs both slots, test() and
// test_data(), declared here. The two helpers are const and sit outside the slots section, because
// QTest would otherwise take them for tests.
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

    /// Several reports: the good ones written, one line per failed one, exit status 1.
    void batchWritesGoodReportsAndNamesFailures_data();
    void batchWritesGoodReportsAndNamesFailures();
    void batchRefusesBadJobs();
    /// "-o" naming the report itself used to truncate or overwrite it.
    void outputThatIsTheReportIsRefused_data();
    void outputThatIsTheReportIsRefused();
    void batchOutputThatIsAReportFailsThatReportOnly();
    /// A planted link at the output name used to redirect the write elsewhere.
    void symbolicLinkAtOutputIsNotFollowed_data();
    void symbolicLinkAtOutputIsNotFollowed();
    /// A report cut off in the middle used to give exit status 0 and no message.
    void incompleteReportExitsOneAndWritesWhatWasRead_data();
    void incompleteReportExitsOneAndWritesWhatWasRead();
    void csvOptionsThatCorruptTheFileAreRefused_data();
    void csvOptionsThatCorruptTheFileAreRefused();
    void noQuoteStillQuotesTextHoldingTheSeparator();
    /// /dev/zero was read for gigabytes, a FIFO blocked.
    void optionsFileMustBeASmallRegularFile_data();
    void optionsFileMustBeASmallRegularFile();
    /// A name that is not valid UTF-8 could not be opened ("could not be found").
    void reportNameThatIsNoValidTextOpens();
    void nonRegularReportIsRefused_data();
    /// A named pipe as the report blocked forever, /dev/zero was read until the parser gave up.
    void nonRegularReportIsRefused();
    void standardInputIsStillRead_data();
    void standardInputIsStillRead();
    /// A full standard output gave exit status 1 without a word.
    void diagramsIntoAFullDeviceSayWhy();
    void reportWithoutRowsSaysSo();
    void csvScope_data();
    void csvScope();
    void csvScopeUsageErrors_data();
    void csvScopeUsageErrors();
    void summaryRowsInTestDateOrder_data();
    void summaryRowsInTestDateOrder();
    void commandHelpListsOptionsAndExitStatus_data();
    void commandHelpListsOptionsAndExitStatus();
    void progressLineOnlyOnATerminal_data();
    void progressLineOnlyOnATerminal();

private:
    /// Runs quillmere-report through the shell, for redirections and raw bytes in arguments.
    ToolRun runShell(const QString &script) const
    {
        // The script runs in the work folder, so relative names in it, such as out-bad.csv, end up
        // in m_work. It gets the same settings folder as run() does.
        return runProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script},
                          m_config.path(), m_work.path());
    }

    // Passes the arguments as a list without a shell, so spaces, quotes and empty values arrive
    // unchanged. No working folder is set, so tests that use it name their files by path instead
    // of relying on the current folder.
    ToolRun run(const QStringList &arguments) const
    {
        return runTool(tool, arguments, m_config.path());
    }

    // One settings folder for the whole class: whatever a run stores there is still present for
    // later runs. localeIsAccepted() needs this for its second round.
    QTemporaryDir m_config;
    // Holds copied reports and output files. The folder is deleted with the test object, so tests
    // need not tidy up after themselves, but files from earlier tests and rows are still there
    // while later ones run.
    QTemporaryDir m_work;
};

// QTest runs this once before the other tests and runs none of them if it fails, so a missing
// program or sample is reported a single time and by its cause.
void TestCli::initTestCase()
{
    WarningGuard::install();
    // Without a valid folder path() would be empty, and the tool would no longer be kept apart
    // from the user's own settings.
    QVERIFY(m_config.isValid());
    QVERIFY(m_work.isValid());
    // If the program were absent, runProgram() would return its default ToolRun with exit code -1,
    // and the comparisons would fail without saying why. The message therefore shows the path that
    // was looked for.
    QVERIFY2(QFile::exists(toolPath(tool)), qPrintable(toolPath(tool)));
    QVERIFY(QFile::exists(samplePath()));
}

// The rows fall into three groups: 0 when the work was done, 1 when the command line is fine but
// the report cannot deliver what was asked, and 2 when the command line itself is wrong.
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
    // Part of this report can be read, yet the status is 1 as for a report that cannot be read at
    // all.
    QTest::newRow("html of a report cut off after it started")
        << QStringList {QStringLiteral("html"), dataPath(QStringLiteral("truncated.kvxml"))} << 1;
    // The output file is given although nothing can be written to it: without -o the command line
    // would be wrong and the status 2, as the row "csv without output file" expects.
    QTest::newRow("csv of a missing file")
        << QStringList {QStringLiteral("csv"), missing, QStringLiteral("-o"),
                        m_work.filePath(QStringLiteral("missing.csv"))}
        << 1;
    QTest::newRow("images of a missing file")
        << QStringList {QStringLiteral("images"), missing, QStringLiteral("-o"),
                        m_work.filePath(QStringLiteral("missing-images"))}
        << 1;
    // 99 is a well-formed number, so the command line is accepted and the failure comes from the
    // report, which has three channels. The word "first" further down is refused as a usage error
    // instead.
    QTest::newRow("diagrams of a channel the report lacks")
        << QStringList {QStringLiteral("diagrams"), sample, QStringLiteral("--device"),
                        QStringLiteral("99")}
        << 1;
    QTest::newRow("no command") << QStringList {} << 2;
    QTest::newRow("unknown command") << QStringList {QStringLiteral("convert"), sample} << 2;
    // The same unknown option is tried after the command here and before it in the next row, since
    // both places have to be checked.
    QTest::newRow("unknown option")
        << QStringList {QStringLiteral("html"), sample, QStringLiteral("--fast")} << 2;
    QTest::newRow("unknown global option")
        << QStringList {QStringLiteral("--fast"), QStringLiteral("html"), sample} << 2;
    QTest::newRow("missing report argument") << QStringList {QStringLiteral("html")} << 2;
    QTest::newRow("two report arguments")
        << QStringList {QStringLiteral("html"), sample, sample} << 2;
    // Here -o is the last argument, so no value follows. The report is named, which leaves the
    // missing value as the one mistake.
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
    // The channel is valid in this row and the next, so that the refusal can come from the
    // quantity name alone.
    QTest::newRow("diagrams with an unknown PD quantity")
        << QStringList {QStringLiteral("diagrams"), sample,
                        QStringLiteral("--device"), QStringLiteral("1"),
                        QStringLiteral("--pd"),     QStringLiteral("charge")}
        << 2;
    // The name apparentCharge is a known quantity elsewhere, as csvScope() shows with
    // --quantities, but it is not accepted for the voltage.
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

// Checks the status and nothing else; the texts belong to usageErrorsExplainOnStderr() and the
// tests of the single commands.
void TestCli::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    const ToolRun result = run(arguments);
    // Comes before the status because the exit code of a process that crashed or ran out of time
    // has no meaning.
    QVERIFY(result.finishedNormally);
    QCOMPARE(result.exitCode, exitCode);
}

// The message column leaves out the program's name, which the test puts in front. The text has to
// be complete, since it is compared with the entire first line and not searched for.
void TestCli::usageErrorsExplainOnStderr_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString sample = samplePath();
    QTest::newRow("unknown command") << QStringList {QStringLiteral("convert"), sample}
                                     << QStringLiteral("unknown command \"convert\"");
    // The option is given as --fast, but the message names it without its dashes.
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
    // Both kinds of channel are checked: a usage error has to leave standard output empty, so that
    // a redirected file or a following program does not receive the explanation as data.
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    const QString err = QString::fromUtf8(result.err);
    // Taking section 0 to 0 gives the text before the first line break. Anything added to the
    // message, even at its end, makes this fail.
    QCOMPARE(err.section(QLatin1Char('\n'), 0, 0), QStringLiteral("quillmere-report: ") + message);
    // The line break in front of "Usage" demands that the usage text starts on a line of its own
    // below the message.
    QVERIFY2(err.contains(QLatin1String("\nUsage: quillmere-report [--locale NAME] ")),
             qPrintable(err));
}

// Help that was asked for is a result and not an error: it goes to standard output with status 0,
// the opposite of what usageErrorsExplainOnStderr() expects for the usage text.
void TestCli::helpGoesToStdout()
{
    const ToolRun result = run({QStringLiteral("--help")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.err.isEmpty());
    // The two leading spaces tie the match to the indented list of commands, so a mention with a
    // single space in running text is not enough.
    for (const char *command :
         {"  html REPORT", "  csv REPORT", "  images REPORT", "  diagrams REPORT"})
        QVERIFY2(result.out.contains(command), command);

    // Neither a report nor an output file is given, both of which csv needs otherwise, so --help
    // has to be handled before those are checked.
    const ToolRun csvHelp = run({QStringLiteral("csv"), QStringLiteral("--help")});
    QCOMPARE(csvHelp.exitCode, 0);
    QVERIFY(csvHelp.out.contains("--include-settings"));
}

void TestCli::htmlPageFrame()
{
    const ToolRun result = run({QStringLiteral("html"), samplePath()});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.err.isEmpty());
    // On failure the first 200 bytes are shown instead of the whole page, and the last 200 in the
    // check of the end.
    QVERIFY2(result.out.startsWith(pageStart), result.out.left(200).constData());
    QVERIFY2(result.out.endsWith(pageEnd), result.out.right(200).constData());
    // The opening tags are matched without their closing bracket, so further attributes may follow
    // the id.
    for (const char *table :
         {"<table id=\"headData\"", "<table id=\"configuration\"", "<table id=\"data\"",
          "<table id=\"screenshots\"", "<table id=\"assessment\""})
        QVERIFY2(result.out.contains(table), table);
    // The block that missingFileWritesErrorPage() looks for has to be absent when the report loads
    // without trouble.
    QVERIFY(!result.out.contains("class=\"errorMessage\""));
}

/// Guards against the last bytes of the page being lost when the output is a file.
void TestCli::htmlToFileMatchesStdout()
{
    const QString page = m_work.filePath(QStringLiteral("page.html"));
    const ToolRun toFile = run({QStringLiteral("html"), samplePath(), QStringLiteral("-o"), page});
    QCOMPARE(toFile.exitCode, 0);
    // With -o the page goes to the file alone and not to standard output as well.
    QVERIFY(toFile.out.isEmpty());
    const ToolRun toStdout = run({QStringLiteral("html"), samplePath()});
    const QByteArray written = readFile(page);
    // readFile() returns nothing when the file could not be opened; that case is caught here
    // before the comparison.
    QVERIFY(!written.isEmpty());
    // The sizes are compared first, so that lost bytes show up as two numbers. The contents are
    // compared afterwards with a plain QVERIFY.
    QCOMPARE(written.size(), toStdout.out.size());
    QVERIFY(written == toStdout.out);
}

// Even without a report the html command delivers a complete page between the usual start and end,
// with an error block inside. A caller that shows the page sees the reason, while a script can go
// by the status and the message.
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
    // One line break means one line of message: the problem is reported once and without the usage
    // text.
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY(result.err.startsWith("quillmere-report: "));
}

// Differs from a missing file in its wording: "could not be fully processed" says that part of the
// report is in the page, whereas "could not be processed" says that nothing is.
void TestCli::brokenReportShowsErrorBlock()
{
    const ToolRun result
        = run({QStringLiteral("html"), dataPath(QStringLiteral("truncated.kvxml"))});
    // What was read is written, and the status tells that it is not the whole report.
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.err.contains("truncated.kvxml is incomplete"));
    QVERIFY(result.out.contains("could not be fully processed."));
    QVERIFY(result.out.endsWith(pageEnd));
}

// The heading column is a text of the page in the language asked for. The option is tried before
// and after the command and in both spellings, "--locale de" and "--locale=fr_FR".
void TestCli::localeIsAccepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("heading");

    const QString sample = samplePath();
    QTest::newRow("English before the command")
        << QStringList {QStringLiteral("--locale"), QStringLiteral("en"), QStringLiteral("html"),
                        sample}
        << QStringLiteral("General Information");
    QTest::newRow("German before the command")
        << QStringList {QStringLiteral("--locale"), QStringLiteral("de"), QStringLiteral("html"),
                        sample}
        << QStringLiteral("Allgemeine Informationen");
    // A name with a region has to lead to the plain French text.
    QTest::newRow("French with a region")
        << QStringList {QStringLiteral("--locale=fr_FR"), QStringLiteral("html"), sample}
        << QStringLiteral("Informations générales");
    QTest::newRow("Japanese after the command")
        << QStringList {QStringLiteral("html"), sample, QStringLiteral("--locale"),
                        QStringLiteral("ja")}
        << QStringLiteral("一般情報");
}

/// The page is in the language asked for, also when that language is already the stored one
/// (the second run).
void TestCli::localeIsAccepted()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, heading);

    // Both rounds use identical arguments; what differs is the content of m_config, which the
    // first round may have changed.
    for (int round = 1; round <= 2; ++round) {
        const ToolRun result = run(arguments);
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.startsWith(pageStart));
        QVERIFY(result.out.endsWith(pageEnd));
        // The page is UTF-8, so the heading is converted to bytes before the search. The message
        // names the round, because a failure in the second one alone points to the stored setting.
        QVERIFY2(result.out.contains(heading.toUtf8()),
                 qPrintable(QStringLiteral("run %1 has no \"%2\"").arg(round).arg(heading)));
    }
}

// The headerStart column is the beginning of the second line, which holds the column titles. The
// expectedFragment column may occur anywhere in the file.
void TestCli::csvWritesFile_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("headerStart");
    QTest::addColumn<QString>("expectedFragment");

    // The channel's name fills the first cell of its block and the remaining cells stay empty,
    // hence the empty pair of quotes after "Bushing L1". In the next row, without quotes, the same
    // place reads as two commas.
    QTest::newRow("defaults") << QStringList {} << QStringLiteral("\"Time [s]\";\"IEC 60270 ")
                              << QStringLiteral("\";\"Bushing L1\";\"\";");
    QTest::newRow("comma separator without quotes")
        << QStringList {QStringLiteral("--separator"), QStringLiteral(","),
                        QStringLiteral("--no-quote")}
        << QStringLiteral("Time [s],IEC 60270 ") << QStringLiteral(",Bushing L1,,");
    // The tool receives two characters, a backslash and a t, and has to turn them into a real tab;
    // the expected texts contain the tab itself.
    QTest::newRow("tab separator")
        << QStringList {QStringLiteral("--separator"), QStringLiteral("\\t")}
        << QStringLiteral("\"Time [s]\"\t\"IEC 60270 ") << QStringLiteral("\t\"Bushing L1\"");
    // The second measured time is 0.3 s, and 0.3 as a double with 17 significant digits is
    // 0.29999999999999999. The line break in front and the separator behind pin it to the first
    // cell of a row and show that the decimal comma does not disturb the semicolons.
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

    // The row's name becomes part of the file name, with spaces replaced: "with settings" gives
    // values-with-settings.csv. A row therefore cannot pass by reading the file of another one.
    const QString csv = m_work.filePath(QStringLiteral("values-%1.csv")
                                            .arg(QString::fromLatin1(QTest::currentDataTag())
                                                     .replace(QLatin1Char(' '), QLatin1Char('-'))));
    const ToolRun result = run(
        QStringList {QStringLiteral("csv"), samplePath(), QStringLiteral("-o"), csv} + options);
    QCOMPARE(result.exitCode, 0);
    const QString text = QString::fromUtf8(readFile(csv));
    QVERIFY(!text.isEmpty());
    // Section 1 is the second line, since the first one carries the channel names. It is cut to
    // the length of the expected text before the comparison.
    QCOMPARE(text.section(QLatin1Char('\n'), 1, 1).left(headerStart.size()), headerStart);
    QVERIFY2(text.contains(expectedFragment), qPrintable(expectedFragment));
    // The settings may appear when they were asked for and must stay away otherwise, so every
    // other row also checks their absence.
    if (!options.contains(QStringLiteral("--include-settings")))
        QVERIFY(!text.contains(QLatin1String("PD calibration factor")));
    // Two header rows and one row per measured time.
    QCOMPARE(text.count(QLatin1Char('\n')), 2 + 200);
}

// Checks the number of images, their names and that they can be decoded. The name of the copied
// report has two dots, which shows where the prefix is cut: "sample-report" and not
// "sample-report.copy".
void TestCli::imagesProduceFiles()
{
    // The image names start with the report's name up to its first dot.
    const QString report = m_work.filePath(QStringLiteral("sample-report.copy.kvxml"));
    // QFile::copy() refuses to overwrite, so a copy that is already there has to go first.
    QFile::remove(report);
    QVERIFY(QFile::copy(samplePath(), report));
    // Neither of the two folder levels exists yet; the command has to create them both.
    const QString folder = m_work.filePath(QStringLiteral("images/nested"));

    const ToolRun result = run({QStringLiteral("images"), report, QStringLiteral("-o"), folder});
    QCOMPARE(result.exitCode, 0);
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 4);
    // The name carries the time of the screenshot and its type, so images taken at the same time
    // with different types do not overwrite one another.
    QVERIFY2(
        files.contains(QStringLiteral("sample-report_screenshot-at_19.8-type_systemOverview.png")),
        qPrintable(files.join(QLatin1Char(' '))));
    for (const QString &file : files) {
        QVERIFY2(file.startsWith(QLatin1String("sample-report_screenshot-at_")), qPrintable(file));
        QImage image;
        // The format is given explicitly, so the content has to be PNG data and the file's suffix
        // does not decide how it is read.
        QVERIFY2(image.load(QDir(folder).filePath(file), "PNG"), qPrintable(file));
        QVERIFY(!image.isNull());
    }
}

// One row leaves the quantities to the defaults and the other names both. They also use different
// channels, so a fixed channel number in the output would be noticed.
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
    // Opening and closing tags are counted separately, so a drawing that was cut off does not pass
    // as complete.
    QCOMPARE(out.count(QLatin1String("<svg ")), 2);
    QCOMPARE(out.count(QLatin1String("</svg>")), 2);
    // At least two mentions of the requested channel are expected; more are allowed.
    QCOMPARE(out.count(QStringLiteral("deviceId=\"%1\"").arg(deviceId)) >= 2, true);
    QVERIFY(out.contains(QLatin1String("timeDia")));
    // The line break after the last closing tag is part of the expected output.
    QVERIFY(out.endsWith(QLatin1String("</svg>\n")));
    // The time diagram comes first, a line break separates the two.
    const int firstEnd = out.indexOf(QLatin1String("</svg>"));
    // The name of the time diagram has to occur before the first closing tag, that is, inside the
    // first of the two drawings.
    QVERIFY(out.indexOf(QLatin1String("timeDia")) < firstEnd);
    // The closing tag is 6 characters long, so firstEnd + 6 is the position right behind it.
    QCOMPARE(out.mid(firstEnd + 6, 1), QStringLiteral("\n"));
}

namespace {

// Copies a file to folder/name, creating missing parent folders, and returns the new path. The
// result is empty when the copy failed, so callers have to check it before using the path.
QString copyInto(const QString &folder, const QString &source, const QString &name)
{
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(name);
    // An older copy is removed because QFile::copy() does not replace an existing file.
    QFile::remove(target);
    return QFile::copy(source, target) ? target : QString();
}

/// The lines of \a err that start with the program's name.
QStringList problemLines(const QByteArray &err)
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(err).split(QLatin1Char('\n'))) {
        // Requiring the prefix at the start of the line leaves out the usage text and any other
        // output, so the number of lines equals the number of reported problems.
        if (line.startsWith(QLatin1String("quillmere-report: ")))
            lines << line;
    }
    return lines;
}

// A well-formed report with one channel and a reporting interval but without any measuredData
// element: it can be read to its end and still has nothing to export.
const QString noRowsReport = QStringLiteral(
    "<?xml version=\"1.0\"?>\n<report><testInfo><operator>A</operator></testInfo>"
    "<pdMeasurement reportingInterval=\"0.3\"><sensorList><device><deviceId>1</deviceId>"
    "<name>L1</name></device></sensorList></pdMeasurement></report>\n");

} // namespace

// The suffix is what the command appends to the report's base name in the output folder. It is
// empty for images, where each report gets a folder instead of a file. The extra arguments go at
// the end of the command line.
void TestCli::batchWritesGoodReportsAndNamesFailures_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("extra");
    QTest::newRow("csv") << QStringLiteral("csv") << QStringLiteral(".csv") << QStringList {};
    // Working on two reports at once has to give the same files, messages and status as the plain
    // row above.
    QTest::newRow("csv two at a time")
        << QStringLiteral("csv") << QStringLiteral(".csv")
        << QStringList {QStringLiteral("--jobs"), QStringLiteral("2")};
    QTest::newRow("html") << QStringLiteral("html") << QStringLiteral(".html") << QStringList {};
    QTest::newRow("images") << QStringLiteral("images") << QString() << QStringList {};
}

// Five reports go in, good, empty, missing, second and twin, with the failing ones in between, so
// a failure must not stop the reports after it. Expected are two outputs, three problem lines and
// status 1.
void TestCli::batchWritesGoodReportsAndNamesFailures()
{
    QFETCH(QString, command);
    QFETCH(QString, suffix);
    QFETCH(QStringList, extra);

    // Input and output folders are named after the row, so the rows do not see each other's files.
    // Row names with spaces give paths with spaces, which the argument list passes on unchanged.
    const QString in = m_work.filePath(QStringLiteral("batch-in-") + QTest::currentDataTag());
    const QString good = copyInto(in, samplePath(), QStringLiteral("good.report.kvxml"));
    const QString second = copyInto(in, samplePath(), QStringLiteral("second.kvxml"));
    const QString empty
        = copyInto(in, dataPath(QStringLiteral("empty.kvxml")), QStringLiteral("empty.kvxml"));
    // Deliberately not created, so the path leads to nothing.
    const QString missing = QDir(in).filePath(QStringLiteral("missing.kvxml"));
    // The same name as the first good report: the later one fails and overwrites nothing.
    const QString twin
        = copyInto(in + QStringLiteral("/sub"), dataPath(QStringLiteral("truncated.kvxml")),
                   QStringLiteral("good.report.kvxml"));
    // copyInto() returns an empty path on failure; that would otherwise turn up later as a
    // puzzling difference in the counts.
    QVERIFY(!good.isEmpty() && !second.isEmpty() && !empty.isEmpty() && !twin.isEmpty());
    const QString out = m_work.filePath(QStringLiteral("batch-out-") + QTest::currentDataTag());

    const ToolRun result
        = run(QStringList {command, good, empty, missing, second, twin, QStringLiteral("-o"), out}
              + extra);
    QVERIFY(result.finishedNormally);
    QCOMPARE(result.exitCode, 1);
    // Each of the three failing paths has to occur in exactly one line. The twin lies in the
    // folder sub, so its path is not contained in that of the first good report, nor the other way
    // round.
    const QStringList lines = problemLines(result.err);
    QCOMPARE(lines.size(), 3);
    for (const QString &failed : {empty, missing, twin})
        QVERIFY2(lines.filter(failed).size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
    // The line for the twin also names the report that already claims the output, so the user can
    // tell which two names collide.
    QVERIFY(lines.filter(QStringLiteral("is written by %1").arg(good)).size() == 1);

    // Named after the file without its last suffix.
    for (const QString &name : {QStringLiteral("good.report"), QStringLiteral("second")}) {
        const QFileInfo written(QDir(out).filePath(name + suffix));
        QVERIFY2(written.exists(), qPrintable(written.filePath()));
        // An empty suffix means a folder of images, with the same number of files that
        // imagesProduceFiles() expects from the sample.
        if (suffix.isEmpty())
            QCOMPARE(QDir(written.filePath()).entryList(QDir::Files).size(), 4);
        else
            QVERIFY(written.size() > 1000);
    }
    // The report "second" is a copy of the same sample as the first good one, so their outputs
    // have to be equal byte for byte. Had the truncated twin replaced the first output, the two
    // would differ.
    if (!suffix.isEmpty()) {
        // The twin's output is the first report's.
        const QByteArray first
            = readFile(QDir(out).filePath(QStringLiteral("good.report") + suffix));
        const QByteArray other = readFile(QDir(out).filePath(QStringLiteral("second") + suffix));
        QCOMPARE(first, other);
    }
    // A report that cannot be found leaves no output behind, not even an empty file or folder
    // under its name.
    QVERIFY(!QFileInfo::exists(QDir(out).filePath(QStringLiteral("missing") + suffix)));
}

// Two usage errors of a batch, both with status 2: zero jobs at a time, and several reports
// without a place to put them.
void TestCli::batchRefusesBadJobs()
{
    const ToolRun result = run({QStringLiteral("csv"), samplePath(), samplePath(),
                                QStringLiteral("-o"), m_work.filePath(QStringLiteral("jobs")),
                                QStringLiteral("--jobs"), QStringLiteral("0")});
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.err.contains("--jobs needs a whole number"));
    // A single html report may go to standard output, as htmlPageFrame() shows, but for two
    // reports an output folder is required.
    const ToolRun noFolder = run({QStringLiteral("html"), samplePath(), samplePath()});
    QCOMPARE(noFolder.exitCode, 2);
    QVERIFY(noFolder.err.contains("needs an output folder"));
}

// Three commands times three ways of naming the report give nine rows, from "html itself" to "pdf
// hard".
void TestCli::outputThatIsTheReportIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("link");
    for (const QString &command :
         {QStringLiteral("html"), QStringLiteral("csv"), QStringLiteral("pdf")}) {
        for (const QString &link :
             {QStringLiteral("itself"), QStringLiteral("symbolic"), QStringLiteral("hard")}) {
            QTest::newRow(qPrintable(command + QLatin1Char(' ') + link)) << command << link;
        }
    }
}

// Whichever way the output leads to the report, the command has to refuse with status 2 and leave
// the report as it was.
void TestCli::outputThatIsTheReportIsRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, link);
    // Command and kind of link are joined into the folder name, for example same-csvhard, so every
    // row starts with a fresh copy and no leftover link.
    const QString folder = m_work.filePath(QStringLiteral("same-") + command + link);
    const QString report = copyInto(folder, samplePath(), QStringLiteral("report.kvxml"));
    QVERIFY(!report.isEmpty());
    const QByteArray before = readFile(report);
    QString output = report;
    if (link == QLatin1String("symbolic")) {
        output = QDir(folder).filePath(QStringLiteral("out.") + command);
        // The first argument is the file that exists and the second the name of the new link: the
        // output points to the report.
        QVERIFY(QFile::link(report, output));
    } else if (link == QLatin1String("hard")) {
        output = QDir(folder).filePath(QStringLiteral("out.") + command);
        // A hard link has a different path and is no symbolic link, so comparing names or
        // resolving links does not reveal it; the files themselves have to be compared. QFile
        // offers no hard links, hence the system call.
        QCOMPARE(
            ::link(QFile::encodeName(report).constData(), QFile::encodeName(output).constData()),
            0);
    }
    const ToolRun result = run({command, report, QStringLiteral("-o"), output});
    QVERIFY(result.finishedNormally);
    // Status 2 marks this as a mistake in the command line. A symbolic link to an unrelated file
    // gives status 1 in symbolicLinkAtOutputIsNotFollowed().
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("is the report"), result.err.constData());
    // The report is compared byte for byte with its state before the run, so that truncating or
    // partly overwriting it would be noticed.
    QCOMPARE(readFile(report), before);
}

void TestCli::batchOutputThatIsAReportFailsThatReportOnly()
{
    const QString folder = m_work.filePath(QStringLiteral("same-batch"));
    const QString first = copyInto(folder, samplePath(), QStringLiteral("first.kvxml"));
    const QString second = copyInto(folder, samplePath(), QStringLiteral("second.kvxml"));
    const QString out = QDir(folder).filePath(QStringLiteral("out"));
    // The folder has to exist before the run, because the link is placed inside it.
    QVERIFY(QDir().mkpath(out));
    // out/first.csv is the second report under another name.
    QCOMPARE(::link(QFile::encodeName(second).constData(),
                    QFile::encodeName(QDir(out).filePath(QStringLiteral("first.csv"))).constData()),
             0);
    // Read before the run: the name out/first.csv leads to this very file, so writing the first
    // result there would destroy the second report.
    const QByteArray before = readFile(second);
    const ToolRun result = run({QStringLiteral("csv"), first, second, QStringLiteral("-o"), out});
    // In a batch the collision costs one report, so the status is 1 and not 2 as for a single
    // report.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(problemLines(result.err).size(), 1);
    QVERIFY(result.err.contains("is the report"));
    QCOMPARE(readFile(second), before);
    // The second report is still exported. Its first row begins with an empty quoted cell, the one
    // above the times, and that is enough to tell CSV from the report's XML.
    QVERIFY(readFile(QDir(out).filePath(QStringLiteral("second.csv"))).startsWith("\"\";"));
}

void TestCli::symbolicLinkAtOutputIsNotFollowed_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("html") << QStringLiteral("html");
    QTest::newRow("csv") << QStringLiteral("csv");
}

// The output name is a link to a file that is not the report. The command has to refuse instead of
// writing through the link, and the target keeps its content.
void TestCli::symbolicLinkAtOutputIsNotFollowed()
{
    QFETCH(QString, command);
    const QString folder = m_work.filePath(QStringLiteral("link-") + command);
    QVERIFY(QDir().mkpath(folder));
    const QString victim = QDir(folder).filePath(QStringLiteral("victim.txt"));
    {
        // The braces end the life of the QFile, which closes it and writes its buffer out, before
        // the tool starts.
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me\n");
    }
    const QString output = QDir(folder).filePath(QStringLiteral("out.") + command);
    QVERIFY(QFile::link(victim, output));
    const ToolRun result = run({command, samplePath(), QStringLiteral("-o"), output});
    // Status 1, since the command line is well formed and it is the writing that is refused.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("is a symbolic link"), result.err.constData());
    QCOMPARE(readFile(victim), QByteArray("keep me\n"));
}

// The written column names the file that has to exist afterwards. It is empty for diagrams, whose
// result goes to standard output.
void TestCli::incompleteReportExitsOneAndWritesWhatWasRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("written");
    const QString cut = dataPath(QStringLiteral("truncated.kvxml"));
    QTest::newRow("csv") << QStringList {QStringLiteral("csv"), cut, QStringLiteral("-o"),
                                         m_work.filePath(QStringLiteral("cut.csv"))}
                         << m_work.filePath(QStringLiteral("cut.csv"));
    QTest::newRow("html") << QStringList {QStringLiteral("html"), cut, QStringLiteral("-o"),
                                          m_work.filePath(QStringLiteral("cut.html"))}
                          << m_work.filePath(QStringLiteral("cut.html"));
    QTest::newRow("diagrams") << QStringList {QStringLiteral("diagrams"), cut,
                                              QStringLiteral("--device"), QStringLiteral("1")}
                              << QString();
}

void TestCli::incompleteReportExitsOneAndWritesWhatWasRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, written);
    const ToolRun result = run(arguments);
    QVERIFY(result.finishedNormally);
    QCOMPARE(result.exitCode, 1);
    // The message names the report and calls it incomplete, so that a result made from part of the
    // data is not taken for the whole; the reason is checked in the next line.
    QVERIFY2(result.err.contains("truncated.kvxml is incomplete"), result.err.constData());
    QVERIFY(result.err.contains("Premature end of document"));
    // Exactly one of the two places is checked, depending on where the command delivers. Partial
    // output has to be there despite status 1.
    if (written.isEmpty())
        QVERIFY(result.out.contains("<svg "));
    else
        QVERIFY(QFileInfo(written).size() > 0);
}

// Each row gives one pair of separator and decimal point that would make the file ambiguous, and a
// part of the message that names the broken rule. Where a row is about one of the two, the other
// has a harmless value.
void TestCli::csvOptionsThatCorruptTheFileAreRefused_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("message");
    // With a comma for both, the value 0,3 would read as two cells.
    QTest::newRow("decimal point equal to the separator")
        << QStringLiteral(",") << QStringLiteral(",") << QStringLiteral("contains the decimal");
    // A digit would vanish among the others: 0.3 would come out as 053.
    QTest::newRow("digit as decimal point")
        << QStringLiteral(";") << QStringLiteral("5") << QStringLiteral("not be a digit");
    QTest::newRow("quote as decimal point")
        << QStringLiteral(";") << QStringLiteral("\"") << QStringLiteral("not be a quote");
    QTest::newRow("line break as decimal point")
        << QStringLiteral(";") << QStringLiteral("\n") << QStringLiteral("line break");
    QTest::newRow("two characters as decimal point")
        << QStringLiteral(";") << QStringLiteral("..") << QStringLiteral("one character");
    QTest::newRow("empty separator")
        << QString() << QStringLiteral(".") << QStringLiteral("non-empty");
    QTest::newRow("quote as separator")
        << QStringLiteral("\"") << QStringLiteral(".") << QStringLiteral("not contain a quote");
    QTest::newRow("line break in the separator")
        << QStringLiteral(";\n") << QStringLiteral(".") << QStringLiteral("line break");
    // The two values are not equal here. Containing the decimal point is already enough for a
    // refusal, so a plain comparison of the two would miss this row.
    QTest::newRow("separator holding the decimal point")
        << QStringLiteral(";.") << QStringLiteral(".") << QStringLiteral("contains the decimal");
}

void TestCli::csvOptionsThatCorruptTheFileAreRefused()
{
    QFETCH(QString, separator);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, message);
    const QString csv = m_work.filePath(QStringLiteral("refused.csv"));
    // The values are attached with an equals sign, so an empty separator still arrives as part of
    // its option, and the option cannot take the next argument for its value.
    const ToolRun result = run({QStringLiteral("csv"), samplePath(), QStringLiteral("-o"), csv,
                                QStringLiteral("--separator=") + separator,
                                QStringLiteral("--decimal-point=") + decimalPoint});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message.toUtf8()), result.err.constData());
    // All rows share this file name, so the options have to be refused before the output is
    // created; one row that creates it would also fail those after it.
    QVERIFY(!QFile::exists(csv));
}

// Without quotes a text that contains the separator would fall apart into several cells, so such
// texts are quoted in spite of --no-quote. A space is used as the separator because the sample's
// names and titles contain one.
void TestCli::noQuoteStillQuotesTextHoldingTheSeparator()
{
    const QString csv = m_work.filePath(QStringLiteral("space.csv"));
    const ToolRun result
        = run({QStringLiteral("csv"), samplePath(), QStringLiteral("-o"), csv,
               QStringLiteral("--no-quote"), QStringLiteral("--separator"), QStringLiteral(" ")});
    QCOMPARE(result.exitCode, 0);
    const QByteArray text = readFile(csv);
    // "Bushing L1" holds the separator; "Time [s]" too; the numbers are not quoted.
    QVERIFY(text.startsWith(" \"Bushing L1\" "));
    // The same rule applies to the second header row. The line break in front pins the title to
    // the start of that row.
    QVERIFY(text.contains("\n\"Time [s]\" "));
    // The time 0.3 s is written as 0.2999..., and a number holds no space, so it has to stay
    // without quotes.
    QVERIFY(!text.contains("\"0.2999"));
}

// The first row gives a path that is used as it stands; the other three are keywords that the test
// turns into a file or folder.
void TestCli::optionsFileMustBeASmallRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("device") << QStringLiteral("/dev/zero");
    QTest::newRow("fifo") << QStringLiteral("fifo");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("two megabytes") << QStringLiteral("large");
}

void TestCli::optionsFileMustBeASmallRegularFile()
{
    QFETCH(QString, kind);
    // Right for /dev/zero, where the kind is already the path. The branches below replace it, and
    // the branch for the large file also changes the expected message.
    QString options = kind;
    QString message = QStringLiteral("is not a regular file");
    if (kind == QLatin1String("fifo")) {
        options = m_work.filePath(QStringLiteral("options.fifo"));
        QFile::remove(options);
        // No one opens the other end of this pipe. A program that simply opened it for reading
        // would wait until runProgram() gives up, and finishedNormally would be false.
        QCOMPARE(::mkfifo(QFile::encodeName(options).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        options = m_work.path();
    } else if (kind == QLatin1String("large")) {
        options = m_work.filePath(QStringLiteral("large.json"));
        QFile file(options);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The padding is 2 MiB of spaces inside the braces, so the content remains valid JSON and
        // the size is the one reason to refuse it.
        file.write("{\"printFontSize\": 10" + QByteArray(2 * 1024 * 1024, ' ') + "}");
        message = QStringLiteral("is larger than");
    }
    const QString pdf = m_work.filePath(QStringLiteral("options.pdf"));
    const ToolRun result = run({QStringLiteral("pdf"), samplePath(), QStringLiteral("-o"), pdf,
                                QStringLiteral("--options"), options});
    QVERIFY(result.finishedNormally);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message.toUtf8()), result.err.constData());
    // The options have to be checked before the PDF is created, as a refused run leaves no output
    // file.
    QVERIFY(!QFile::exists(pdf));
}

// The bytes ff and fe do not occur in valid UTF-8, so this name cannot pass through a QString
// unchanged. The test creates the file with system calls and lets the shell build the argument.
void TestCli::reportNameThatIsNoValidTextOpens()
{
    // The path is put together as bytes, because QFile would encode the name anew from text.
    const QByteArray raw = QFile::encodeName(m_work.path()) + "/bad\xff\xfe.kvxml";
    {
        QFile source(samplePath());
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray content = source.readAll();
        const int descriptor = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(descriptor >= 0);
        // The whole report is written in a single call. Comparing the result with the size catches
        // an error as well as a short write, which would look like a cut-off report later.
        QCOMPARE(::write(descriptor, content.constData(), size_t(content.size())),
                 ssize_t(content.size()));
        ::close(descriptor);
    }
    // The shell's printf turns the octal escapes 377 and 376 into the bytes ff and fe. The doubled
    // backslashes keep the C++ compiler from converting them first. The name is relative and is
    // found because runShell() starts in m_work; exec lets the tool take the shell's place, so the
    // status is the tool's own.
    const ToolRun result = runShell(
        QStringLiteral("exec '%1' csv \"$(printf 'bad\\377\\376.kvxml')\" -o out-bad.csv")
            .arg(toolPath(tool)));
    QVERIFY(result.finishedNormally);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QVERIFY(readFile(m_work.filePath(QStringLiteral("out-bad.csv"))).contains("Bushing L1"));

    // A message shows the name with replacement characters.
    const ToolRun twice
        = runShell(QStringLiteral("exec '%1' csv \"$(printf 'bad\\377\\376.kvxml')\" -o \"$(printf "
                                  "'bad\\377\\376.kvxml')\"")
                       .arg(toolPath(tool)));
    // Report and output are the same raw name, so this is the refusal tested in
    // outputThatIsTheReportIsRefused(), recognised here although the name is no valid text.
    QCOMPARE(twice.exitCode, 2);
    // The bytes ef bf bd are the replacement character U+FFFD in UTF-8. It appears twice, once for
    // each of the two invalid bytes.
    QVERIFY2(twice.err.contains("bad\xef\xbf\xbd\xef\xbf\xbd.kvxml"), twice.err.constData());
    // The replacement characters belong in the message alone: a file with that name would mean
    // that the converted text had been used as the output path.
    QVERIFY(!QFileInfo::exists(m_work.filePath(QStringLiteral("bad\uFFFD\uFFFD.kvxml"))));
}

// The kind tells SpecialFiles what to create, and shownKind is how the message describes it.
// "batch" is no command of the tool; the test translates it into csv with two reports.
void TestCli::nonRegularReportIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shownKind");

    QTest::newRow("html of a named pipe")
        << QStringLiteral("fifo") << QStringLiteral("html") << QStringLiteral("a named pipe");
    QTest::newRow("csv of a named pipe")
        << QStringLiteral("fifo") << QStringLiteral("csv") << QStringLiteral("a named pipe");
    QTest::newRow("pdf of a named pipe")
        << QStringLiteral("fifo") << QStringLiteral("pdf") << QStringLiteral("a named pipe");
    QTest::newRow("batch with a named pipe")
        << QStringLiteral("fifo") << QStringLiteral("batch") << QStringLiteral("a named pipe");
    QTest::newRow("named pipe named with invalid text")
        << QStringLiteral("fifo named with invalid text") << QStringLiteral("csv")
        << QStringLiteral("a named pipe");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("html")
                            << QStringLiteral("a folder");
    QTest::newRow("device") << QStringLiteral("device") << QStringLiteral("html")
                            << QStringLiteral("a device");
    QTest::newRow("socket") << QStringLiteral("socket") << QStringLiteral("csv")
                            << QStringLiteral("a socket");
}

// The report is refused by its file type before anything is read or written. Reading is what has
// to be avoided, since a pipe without a writer would block.
void TestCli::nonRegularReportIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, command);
    QFETCH(QString, shownKind);
    // A folder of its own for every row, so the output name is certain to be unused at the start.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Kept as bytes because one of the kinds has a name that is no valid text. An empty result
    // means that the file could not be created.
    const QByteArray report = SpecialFiles::create(folder.path(), kind);
    QVERIFY2(!report.isEmpty(), qPrintable(kind));
    // A failing QVERIFY returns from the function at once, and the guard still removes the file
    // then. It is declared after the folder, so it runs before the folder is deleted.
    const auto removeReport = qScopeGuard([&report] { SpecialFiles::remove(report); });
    const QString output = folder.filePath(QStringLiteral("out"));
    QString arguments = SpecialFiles::shellWord(report);
    QString subcommand = command;
    // In a batch the good sample comes first and the special file second, and the output has to be
    // a folder. It is created here so that its emptiness can be checked afterwards.
    if (command == QLatin1String("batch")) {
        subcommand = QStringLiteral("csv");
        arguments = QStringLiteral("'%1' %2").arg(samplePath(), arguments);
        QVERIFY(QDir().mkpath(output));
    }
    // A single arg() call with all four values replaces the placeholders in one pass, so a percent
    // sign followed by a digit inside a path is not taken for another placeholder.
    const ToolRun result = runShell(QStringLiteral("exec '%1' %2 %3 -o '%4'")
                                        .arg(toolPath(tool), subcommand, arguments, output));
    QVERIFY(result.finishedNormally);
    // Status 2 even in the batch, where other unusable reports give 1 and leave the good ones to
    // be written.
    QCOMPARE(result.exitCode, 2);
    // The message contains the name as text, so the raw bytes are decoded in the same manner
    // before the comparison.
    const QString shownName = QFile::decodeName(report);
    const QByteArray expected = QStringLiteral("quillmere-report: the report \"%1\" is %2, not a "
                                               "report file")
                                    .arg(shownName, shownKind)
                                    .toUtf8();
    QVERIFY2(result.err.contains(expected), result.err.constData());
    // Nothing is written, the good report of a batch included.
    if (command == QLatin1String("batch"))
        QCOMPARE(QDir(output).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    else
        QVERIFY(!QFileInfo::exists(output));
}

// The input column is a piece of shell script with a place for the sample's path. A pipe is
// refused as a named report above, but the standard input has to be accepted whether it is a pipe
// or a file.
void TestCli::standardInputIsStillRead_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("input");

    QTest::newRow("a pipe into /dev/stdin")
        << QStringLiteral("/dev/stdin") << QStringLiteral("cat '%1' |");
    QTest::newRow("a file into /dev/stdin")
        << QStringLiteral("/dev/stdin") << QStringLiteral("< '%1'");
    QTest::newRow("a pipe into /dev/fd/0")
        << QStringLiteral("/dev/fd/0") << QStringLiteral("cat '%1' |");
}

void TestCli::standardInputIsStillRead()
{
    QFETCH(QString, report);
    QFETCH(QString, input);
    const QString csv = m_work.filePath(QStringLiteral("from-stdin.csv"));
    // The rows share one output name; without this a row could pass with the file of the previous
    // one.
    QFile::remove(csv);
    // The sample's path is filled in first, because the finished piece is then inserted as a whole
    // into the script.
    const QString redirection = input.arg(samplePath());
    // The two forms need different places: "cat file |" has to stand before the tool and "< file"
    // after its arguments. The tool is last in the pipeline, so the shell's exit status is the
    // tool's in both cases.
    const QString script = redirection.startsWith(QLatin1Char('<'))
        ? QStringLiteral("exec '%1' csv %2 -o '%3' %4")
              .arg(toolPath(tool), report, csv, redirection)
        : QStringLiteral("%4 '%1' csv %2 -o '%3'").arg(toolPath(tool), report, csv, redirection);
    const ToolRun result = runShell(script);
    QVERIFY(result.finishedNormally);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(readFile(csv).contains("Bushing L1"), result.err.constData());
}

// On Linux each write to /dev/full fails as if the disk were full. The shell makes it the standard
// output, and the tool has to report the loss on stderr and with its status.
void TestCli::diagramsIntoAFullDeviceSayWhy()
{
    const ToolRun result = runShell(QStringLiteral("exec '%1' diagrams '%2' --device 1 > /dev/full")
                                        .arg(toolPath(tool), samplePath()));
    QVERIFY(result.finishedNormally);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("could not be written to the standard output"),
             result.err.constData());
}

// A report that was read to its end but holds no rows fails with status 1 and a message of its
// own.
void TestCli::reportWithoutRowsSaysSo()
{
    const QString report = m_work.filePath(QStringLiteral("no-rows.kvxml"));
    {
        QFile file(report);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(noRowsReport.toUtf8());
    }
    const QString csv = m_work.filePath(QStringLiteral("no-rows.csv"));
    const ToolRun result = run({QStringLiteral("csv"), report, QStringLiteral("-o"), csv});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("has no measured values"), result.err.constData());
    // The cause lies in the report, so the message must not suggest a problem with the output
    // file.
    QVERIFY(!result.err.contains("could not be written"));
}

// The channelRow column is a part of the first line and firstTime is the first cell of the first
// data row. A cellsPerRow of -1 means that no fixed number is expected; the rows still have to
// agree with the header.
void TestCli::csvScope_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("channelRow");
    QTest::addColumn<int>("cellsPerRow");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstTime");
    // The sample: three channels, 200 rows every 0.3 s from 0 s on.
    QTest::newRow("one channel") << QStringList {QStringLiteral("--channels"), QStringLiteral("2")}
                                 << QStringLiteral("Bushing L2") << -1 << 200
                                 << QStringLiteral("0");
    // One cell for the time plus two channels with two quantities each makes 5 cells. The expected
    // text covers the entire first line, so channel 2 cannot slip in between.
    QTest::newRow("two channels, two values")
        << QStringList {QStringLiteral("--channels"), QStringLiteral("1,3"),
                        QStringLiteral("--quantities"), QStringLiteral("rmsVoltage,apparentCharge")}
        << QStringLiteral("\"\";\"Bushing L1\";\"\";\"Bushing L3\";\"\"") << 5 << 200
        << QStringLiteral("0");
    // Starting at 1 s takes in the row at 0.9 s before it, so the rows are 0.9, 1.2, 1.5, 1.8 and
    // 2.1 s, which makes 5. Three times 0.3 as doubles is 0.8999999999999999, the shortest text
    // for that value. Time plus one quantity for three channels makes 4 cells.
    QTest::newRow("time range snapped to the interval")
        << QStringList {QStringLiteral("--from"),
                        QStringLiteral("1"),
                        QStringLiteral("--to"),
                        QStringLiteral("2.1"),
                        QStringLiteral("--quantities"),
                        QStringLiteral("apparentCharge"),
                        QStringLiteral("--shortest-numbers")}
        << QStringLiteral("Bushing L1") << 4 << 5 << QStringLiteral("0.8999999999999999");
    // The last of the 200 rows is at 199 times 0.3, or 59.7 s, so nothing lies after 500 s. The
    // file then consists of its two header rows and the status stays 0, unlike for a report that
    // has no values at all.
    QTest::newRow("range without rows")
        << QStringList {QStringLiteral("--from"), QStringLiteral("500")}
        << QStringLiteral("Bushing L1") << -1 << 0 << QString();
}

void TestCli::csvScope()
{
    QFETCH(QStringList, options);
    QFETCH(QString, channelRow);
    QFETCH(int, cellsPerRow);
    QFETCH(int, rows);
    QFETCH(QString, firstTime);
    const QString csv = m_work.filePath(QStringLiteral("scope.csv"));
    QFile::remove(csv);
    const ToolRun result = run(
        QStringList {QStringLiteral("csv"), samplePath(), QStringLiteral("-o"), csv} + options);
    QCOMPARE(result.exitCode, 0);
    QStringList lines = QString::fromUtf8(readFile(csv)).split(QLatin1Char('\n'));
    // The file ends with a line break, so splitting leaves an empty last element. Taking it off
    // checks the final line break and leaves the list with exactly the rows.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), 2 + rows);
    QVERIFY2(lines.at(0).contains(channelRow), qPrintable(lines.at(0)));
    // The row for channels 1 and 3 has already compared the whole line. For the others the names
    // are counted: contains() looks for a complete list element, so "2" matches the channel option
    // but not the time "2.1", and the result is 1 or 3.
    if (!options.contains(QStringLiteral("1,3")))
        QCOMPARE(lines.at(0).count(QStringLiteral("Bushing")),
                 options.contains(QStringLiteral("2")) ? 1 : 3);
    // Every row has as many cells as the header: the blocks stay aligned.
    const int cells = lines.at(1).count(QLatin1Char(';')) + 1;
    // Compares the header with the fixed number where one is given; the loop below then holds
    // every line to the header's number.
    if (cellsPerRow > 0)
        QCOMPARE(cells, cellsPerRow);
    for (const QString &line : qAsConst(lines))
        QCOMPARE(line.count(QLatin1Char(';')) + 1, cells);
    // Without data rows the list has two elements, and reading index 2 would be out of range.
    if (rows > 0)
        QCOMPARE(lines.at(2).section(QLatin1Char(';'), 0, 0), firstTime);
}

// The first three rows each give a value that cannot be understood. In the last one both times are
// valid by themselves and just their order is wrong.
void TestCli::csvScopeUsageErrors_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    // One valid id in the list does not save it: the x makes the whole option invalid.
    QTest::newRow("channel that is no number")
        << QStringList {QStringLiteral("--channels"), QStringLiteral("1,x")}
        << QStringLiteral("--channels needs channel ids");
    QTest::newRow("unknown quantity")
        << QStringList {QStringLiteral("--quantities"), QStringLiteral("charge")}
        << QStringLiteral("unknown quantity \"charge\"");
    QTest::newRow("time that is no number")
        << QStringList {QStringLiteral("--from"), QStringLiteral("soon")}
        << QStringLiteral("--from needs a time");
    QTest::newRow("range backwards") << QStringList {QStringLiteral("--from"), QStringLiteral("3"),
                                                     QStringLiteral("--to"), QStringLiteral("1")}
                                     << QStringLiteral("not be later than");
}

void TestCli::csvScopeUsageErrors()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    const ToolRun result
        = run(QStringList {QStringLiteral("csv"), samplePath(), QStringLiteral("-o"),
                           m_work.filePath(QStringLiteral("bad-scope.csv"))}
              + options);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message.toUtf8()), result.err.constData());
}

namespace {

/// A small report with known values: one channel, three rows (one without PD), one status.
QByteArray summaryReport(const char *date, const char *order, double q1, double q2, double v1)
{
    // The charges are q1, 0 and q2 at 1, 1.5 and 3 s, and the voltages v1, 10 and 20. arg() fills
    // the lowest remaining number first, so the three numbers go to %3, %4 and %5 in that order,
    // although %5 stands before %4 in the text.
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n<report><testInfo><reportDate>%1</reportDate>"
               "<orderNumber>%2</orderNumber><customer>Lab</customer>"
               "<testVoltage>72500</testVoltage></testInfo>"
               "<pdMeasurement reportingInterval=\"0.5\"><sensorList><device><deviceId>4"
               "</deviceId><name>N</name></device></sensorList>"
               "<measuredData timestamp=\"1\"><dataForDevice deviceId=\"4\"><basicData>"
               "<apparentCharge>%3</apparentCharge><rmsVoltage>%5</rmsVoltage></basicData>"
               "</dataForDevice></measuredData>"
               "<measuredData timestamp=\"1.5\"><dataForDevice deviceId=\"4\"><basicData>"
               "<apparentCharge>0</apparentCharge><rmsVoltage>10</rmsVoltage></basicData>"
               "</dataForDevice></measuredData>"
               "<measuredData timestamp=\"3\"><dataForDevice deviceId=\"4\"><basicData>"
               "<apparentCharge>%4</apparentCharge><rmsVoltage>20</rmsVoltage></basicData>"
               "<deviceStatus deviceId=\"4\" passFailStatus1=\"fail\">"
               "<inceptionVoltage1>30000</inceptionVoltage1></deviceStatus>"
               "</dataForDevice></measuredData></pdMeasurement></report>\n")
        .arg(QLatin1String(date), QLatin1String(order))
        .arg(q1)
        .arg(q2)
        .arg(v1)
        .toUtf8();
}

} // namespace

void TestCli::summaryRowsInTestDateOrder_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << QStringLiteral("csv");
    QTest::newRow("markdown") << QStringLiteral("markdown");
}

// The reports are given as later, missing, earlier, so neither the order of the arguments nor its
// reverse is the expected result. Both formats go through the same checks once their lines are
// split into cells.
void TestCli::summaryRowsInTestDateOrder()
{
    QFETCH(QString, format);
    const QString later = m_work.filePath(QStringLiteral("later.kvxml"));
    const QString earlier = m_work.filePath(QStringLiteral("earlier.kvxml"));
    // Each QFile lives for one pass of the loop and is closed at its end, so both reports are
    // complete on disk before the tool runs.
    for (const auto &[path, xml] :
         {std::pair {later, summaryReport("2024-05-02", "B-2", 2e-12, 4e-12, 72000)},
          std::pair {earlier, summaryReport("2023-01-15", "A-1", 1e-11, 3e-11, 71000)}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }
    const QString missing = m_work.filePath(QStringLiteral("gone.kvxml"));
    const QString csv = m_work.filePath(QStringLiteral("summary.csv"));
    QStringList arguments {QStringLiteral("summary"), later, missing, earlier,
                           QStringLiteral("--shortest-numbers")};
    // The two formats also cover the two destinations: csv goes to a file, markdown to standard
    // output.
    if (format == QLatin1String("csv"))
        arguments << QStringLiteral("-o") << csv;
    else
        arguments << QStringLiteral("--format") << format;
    const ToolRun result = run(arguments);
    // One unreadable report makes the status 1 although the summary is written with a row for it.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(problemLines(result.err).size(), 1);
    QVERIFY(result.err.contains("gone.kvxml: could not be read"));

    const QString text
        = QString::fromUtf8(format == QLatin1String("csv") ? readFile(csv) : result.out);
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (format == QLatin1String("markdown"))
        lines.removeAt(1); // the rule under the header
    // The header and one line for each of the three reports, the missing one included.
    QCOMPARE(lines.size(), 4);
    // The markdown separator includes its spaces, so the bars at the outer ends of a line are not
    // split off; cells() removes those.
    const QString separator
        = format == QLatin1String("csv") ? QStringLiteral(";") : QStringLiteral(" | ");
    // Splits one line into bare cell texts in either format. For example "| a | b |" splits into
    // "| a" and "b |", and after removing the outer bars and spaces the cells are "a" and "b". In
    // csv it is the quotes that are removed. An empty cell stays in the list, so positions match
    // the header.
    const auto cells = [&](int line) {
        QStringList split = lines.at(line).split(separator);
        for (QString &cell : split) {
            cell.remove(QLatin1Char('"'));
            cell = cell.trimmed();
            if (cell.startsWith(QLatin1Char('|')))
                cell = cell.mid(1).trimmed();
            if (cell.endsWith(QLatin1Char('|')))
                cell.chop(1);
            cell = cell.trimmed();
        }
        return split;
    };
    const QStringList header = cells(0);
    // Fifteen columns: 7 for the report, 4 for the values of the channel starting at index 7, 3
    // for its status starting at index 11, and the problem text last. Both readable reports have
    // the same single channel, so there is one such block.
    QCOMPARE(header.size(), 7 + 4 + 3 + 1);
    QCOMPARE(header.at(7), QStringLiteral("Channel 4: PD quantity"));
    // Test-date order, the unreadable report last with its problem.
    const QStringList first = cells(1);
    const QStringList second = cells(2);
    const QStringList third = cells(3);
    QCOMPARE(first.at(0), earlier);
    QCOMPARE(second.at(0), later);
    QCOMPARE(third.at(0), missing);
    // An unreadable report keeps its row, with the reason in the last column.
    QVERIFY(third.constLast().startsWith(QLatin1String("could not be read")));
    QCOMPARE(first.at(1), QStringLiteral("A-1"));
    QCOMPARE(first.at(4), QStringLiteral("2023-01-15"));
    QCOMPARE(first.at(5), QStringLiteral("72500"));
    QCOMPARE(first.at(6), QStringLiteral("2")); // 3 s - 1 s
    QCOMPARE(first.at(7), QStringLiteral("apparentCharge"));
    // The larger of the two charges 1e-11 and 3e-11.
    QCOMPARE(first.at(8), QStringLiteral("3e-11"));
    // The mean of 1e-11 and 3e-11. With the zero counted in it would be 4e-11 divided by 3, about
    // 1.3e-11.
    QCOMPARE(first.at(9), QStringLiteral("2e-11")); // the zero does not count
    // The highest of the three voltages 71000, 10 and 20.
    QCOMPARE(first.at(10), QStringLiteral("71000"));
    QCOMPARE(first.at(11), QStringLiteral("fail"));
    QCOMPARE(first.at(12), QStringLiteral("30000"));
    // The status element in the report gives no value for this column, so the cell is empty and
    // not 0.
    QCOMPARE(first.at(13), QString());
    // The later report gives the same kind of results from its own numbers: the larger of 2e-12
    // and 4e-12 here and their mean, 3e-12, in the next line.
    QCOMPARE(second.at(8), QStringLiteral("4e-12"));
    QCOMPARE(second.at(9), QStringLiteral("3e-12"));
    QCOMPARE(second.at(10), QStringLiteral("72000"));
}

// The options are listed together with the placeholder for their value, exactly as the help has to
// print them.
void TestCli::commandHelpListsOptionsAndExitStatus_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("html") << QStringLiteral("html")
                          << QStringList {QStringLiteral("--jobs N"), QStringLiteral("--quiet")};
    QTest::newRow("csv") << QStringLiteral("csv")
                         << QStringList {QStringLiteral("--shortest-numbers"),
                                         QStringLiteral("--channels ID,ID"),
                                         QStringLiteral("--quantities NAME,NAME"),
                                         QStringLiteral("--from SECONDS"),
                                         QStringLiteral("--to SECONDS"),
                                         QStringLiteral("--jobs N")};
    QTest::newRow("images") << QStringLiteral("images") << QStringList {QStringLiteral("--jobs N")};
    QTest::newRow("diagrams") << QStringLiteral("diagrams")
                              << QStringList {QStringLiteral("--device ID")};
    QTest::newRow("pdf") << QStringLiteral(
        "pdf") << QStringList {QStringLiteral("--options FILE.json"), QStringLiteral("--quiet")};
    QTest::newRow("summary") << QStringLiteral("summary")
                             << QStringList {QStringLiteral("--format FORMAT"),
                                             QStringLiteral("--shortest-numbers")};
}

// Help is asked for without a report, so it has to work for a command whose required arguments are
// missing.
void TestCli::commandHelpListsOptionsAndExitStatus()
{
    QFETCH(QString, command);
    QFETCH(QStringList, options);
    const ToolRun result = run({command, QStringLiteral("--help")});
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = QString::fromUtf8(result.out).split(QLatin1Char('\n'));
    for (const QString &option : options) {
        // The two spaces in front and the one behind delimit the option, so the placeholder N does
        // not match a longer word. Exactly one line may fit; an option listed twice fails as well.
        const QStringList found = lines.filter(QStringLiteral("  ") + option + QLatin1Char(' '));
        QVERIFY2(found.size() == 1, qPrintable(option));
        // One line each: the option, then its description on the same line.
        QVERIFY(found.constFirst().section(option, 1).trimmed().size() > 5);
    }
    // The meaning of the status numbers belongs to the help of every command in the table, since
    // scripts depend on it.
    QVERIFY(result.out.contains("Exit status: 0"));
    QVERIFY(result.out.contains("2 on a usage error"));
}

// The shown column is true in one case: a terminal without --quiet.
void TestCli::progressLineOnlyOnATerminal_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("shown");
    QTest::newRow("terminal") << true << false << true;
    QTest::newRow("terminal, quiet") << true << true << false;
    QTest::newRow("no terminal") << false << false << false;
}

void TestCli::progressLineOnlyOnATerminal()
{
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);
    QFETCH(bool, shown);
    // Applies to the rows that need a terminal; the row without one runs on every machine.
    if (terminal && !QFileInfo::exists(QStringLiteral("/usr/bin/script")))
        QSKIP("script(1) gives the tool a terminal");
    // The names missing.kvxml and progress-out are relative and belong to the work folder that
    // runShell() sets. One job at a time keeps the reports in order. The paths are in single
    // quotes, so that the command can be put inside double quotes for script.
    const QString command
        = QStringLiteral("'%1' csv '%2' missing.kvxml -o progress-out --jobs 1 %3")
              .arg(toolPath(tool), samplePath(), quiet ? QStringLiteral("--quiet") : QString());
    // script(1) runs the command on a terminal and copies what it printed to its output.
    const ToolRun result = terminal
        ? runShell(QStringLiteral("exec script -qec \"%1\" /dev/null")
                       .arg(QString(command).replace(QLatin1Char('"'), QLatin1String("\\\""))))
        : runShell(command);
    // With its -e option script passes on the exit status of the command it ran, so the status
    // checked next is the tool's in both cases.
    QVERIFY(result.finishedNormally);
    // The second report is missing, so that a failure line is printed too.
    QCOMPARE(result.exitCode, 1);
    // On a terminal both streams of the tool arrive mixed in the output of script, so the two are
    // joined before the search. The lines of stderr can be counted separately just in the case
    // without a terminal.
    const QByteArray printed = result.out + result.err;
    // Compares presence with expectation in both directions, so a progress line that appears in a
    // quiet run or in a redirected one is a failure too.
    QCOMPARE(printed.contains("report 1 of 2: "), shown);
    QVERIFY2(printed.contains("missing.kvxml could not be read"), printed.constData());
    if (!terminal)
        QCOMPARE(problemLines(result.err).size(), 1);
}

// Creates a QCoreApplication, so the tests run without a display. QImage, which
// imagesProduceFiles() uses for decoding, does not need a GUI application.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
