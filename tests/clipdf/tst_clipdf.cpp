// quillmere-report pdf as a user runs it: exit codes and messages, and the printed file read
// back with poppler's pdfinfo and pdftotext.
#include "warningguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// What is left of one finished process. The initial values double as the result of a program that
// could not be started: not finished normally, exit code -1 and no output.
struct ToolRun
{
    // True only when the program ended within the time limit and did not crash; it says nothing
    // about success, which is the exit code's part.
    bool finishedNormally = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The build passes the folder as a string literal, which the compiler joins with "/bin/"; the
// macro has to be a quoted literal for this to compile. samplePath() and dataPath() work the same
// way.
QString toolPath(const QString &name)
{
    return QStringLiteral(QUILLMERE_BINARY_DIR "/bin/") + name;
}

QString samplePath()
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml");
}

QString dataPath(const QString &name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/clipdf/") + name;
}

// The effective user counts, not the one who logged in. Systems other than Unix are treated as
// never running as root.
bool runsAsRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

// OffForRoot changes the environment only when the tests run as root; for ordinary users both
// values behave alike. AsInherited passes on whatever the test process itself has set, which
// rootWithSandboxGetsAHint needs.
enum class Sandbox { OffForRoot, AsInherited };

/// Runs \a program; the web engine refuses to start its sandbox as root, so the sandbox is
/// turned off for the tool there, as a user running it as root would have to.
ToolRun runProgram(const QString &program, const QStringList &arguments,
                   const QString &configFolder, Sandbox sandbox = Sandbox::OffForRoot)
{
    QProcess process;
    // The inherited environment is the base, so the program keeps its search paths. The settings
    // folder is replaced to keep the user's own configuration out of the results, and the
    // offscreen platform makes a display unnecessary.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (sandbox == Sandbox::OffForRoot && runsAsRoot())
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    // A program that does not start within ten seconds gives back the untouched defaults.
    if (!process.waitForStarted(10000))
        return run;
    // Closes the program's stdin, so that one reading from it meets the end of input instead of
    // waiting until the time limit.
    process.closeWriteChannel();
    // The exit status is asked only after the wait has succeeded. After a minute the run counts as
    // not finished, and the QProcess destructor kills what is still running. The exit code means
    // something only after a normal end, which is why printPdf looks at this flag first.
    run.finishedNormally
        = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

/// The lines of a text with all white space removed: pdftotext sets the blanks of short cell
/// texts as it sees fit ("+ 0 s" may come out as "+0s").
QSet<QString> compactLines(const QString &text)
{
    // A set answers whether a line was printed, but loses order and repetition;
    // generatedReportPrintsEveryRow walks through the text itself for those.
    QSet<QString> lines;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (QString line : text.split(QLatin1Char('\n'))) {
        // The pattern also matches the form feed that pdftotext puts between pages, so the first
        // line of a page compares like any other.
        line.remove(space);
        if (!line.isEmpty())
            lines.insert(line);
    }
    return lines;
}

} // namespace

// Each test runs quillmere-report as a separate process and writes into m_work. printPdf makes the
// file; pageCount and pageSize then ask pdfinfo about it, and pdfText asks pdftotext. The expected
// row times are not written down here but taken by printedRowTimes from the tool's own HTML
// output. initTestCase has to run first, since it finds the two poppler programs.
class TestCliPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void printsTheSampleOnSeveralPages();
    /// Several reports in one web engine: the good ones printed, one line per failed report.
    void batchPrintsEachReportIntoTheFolder();
    void pageSizeAndOrientation_data();
    void pageSizeAndOrientation();
    /// Guards against printing the screen's 100-row page of the measured values.
    void generatedReportPrintsEveryRow_data();
    void generatedReportPrintsEveryRow();
    void optionsFileHidesSections();
    void fontSizeReachesThePrint_data();
    void fontSizeReachesThePrint();

    void usageErrors_data();
    void usageErrors();
    void failuresWriteNoFile_data();
    void failuresWriteNoFile();
    void cutOffReportPrintsAndTellsItsProblem();
    /// Guards against a silent end when the web engine cannot start its sandbox as root.
    void rootWithSandboxGetsAHint();

private:
    // Runs with the sandbox default of runProgram, so it also works as root. A test that wants the
    // sandbox left alone has to call runProgram directly.
    ToolRun report(const QStringList &arguments) const
    {
        return runProgram(toolPath(QStringLiteral("quillmere-report")), arguments, m_config.path());
    }
    /// Prints \a reportFile into \a pdfFile with the further \a options; true when it wrote the
    /// file and ended with \a exitCode (1 for an incomplete report).
    bool printPdf(const QString &reportFile, const QString &pdfFile,
                  const QStringList &options = {}, int exitCode = 0) const;
    QString pdfText(const QString &pdfFile) const;
    int pageCount(const QString &pdfFile) const;
    QSizeF pageSize(const QString &pdfFile) const;
    /// The time texts of the measured values as the page prints them, compacted.
    QStringList printedRowTimes(const QString &reportFile) const;
    // Only builds the path and creates nothing. Rows of one test that use the same name share one
    // file, and a later run writes over it.
    QString workFile(const QString &name) const { return m_work.filePath(name); }

    QTemporaryDir m_config;
    QTemporaryDir m_work;
    // Both paths are set once by initTestCase and only read afterwards.
    QString m_pdfinfo;
    QString m_pdftotext;
};

void TestCliPdf::initTestCase()
{
    WarningGuard::install();
    QVERIFY(m_config.isValid());
    QVERIFY(m_work.isValid());
    QVERIFY2(QFile::exists(toolPath(QStringLiteral("quillmere-report"))),
             qPrintable(toolPath(QStringLiteral("quillmere-report"))));
    QVERIFY(QFile::exists(samplePath()));
    m_pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A skip in initTestCase skips all the tests of the class, so none of them runs with an empty
    // program path.
    if (m_pdfinfo.isEmpty() || m_pdftotext.isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed to read the PDF files back");
}

bool TestCliPdf::printPdf(const QString &reportFile, const QString &pdfFile,
                          const QStringList &options, int exitCode) const
{
    // The further options come last on the command line, after the output file.
    const ToolRun run = report(
        QStringList {QStringLiteral("pdf"), reportFile, QStringLiteral("-o"), pdfFile} + options);
    if (!run.finishedNormally || run.exitCode != exitCode) {
        // Shows the tool's own message in the test log, since the caller only learns true or
        // false.
        qWarning().noquote() << "quillmere-report pdf failed with" << run.exitCode << run.err;
        return false;
    }
    // The size of a file that does not exist is 0, so this covers a missing file as well as an
    // empty one.
    return QFileInfo(pdfFile).size() > 0;
}

QString TestCliPdf::pdfText(const QString &pdfFile) const
{
    // The "-" makes pdftotext write to stdout instead of a text file beside the PDF.
    const ToolRun run = runProgram(m_pdftotext, {pdfFile, QStringLiteral("-")}, m_config.path());
    // A failed run gives an empty text. Checks that something is absent would pass on it, so they
    // need a check beside them that something is present.
    return run.exitCode == 0 ? QString::fromUtf8(run.out) : QString();
}

int TestCliPdf::pageCount(const QString &pdfFile) const
{
    const ToolRun run = runProgram(m_pdfinfo, {pdfFile}, m_config.path());
    // The multiline option lets "^" match at the start of each line, as the page count stands in
    // the middle of pdfinfo's output. "Pages:          12" gives 12. Without a match the result is
    // -1, which fails a check for more than one page.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                              .match(QString::fromUtf8(run.out));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF TestCliPdf::pageSize(const QString &pdfFile) const
{
    const ToolRun run = runProgram(m_pdfinfo, {pdfFile}, m_config.path());
    // "Page size:      595.28 x 841.89 pts (A4)" gives 595.28 by 841.89; the paper name after the
    // unit is ignored. Without a match the size is the invalid QSizeF of -1 by -1, which no
    // expected size comes near.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                             QRegularExpression::MultilineOption)
              .match(QString::fromUtf8(run.out));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

QStringList TestCliPdf::printedRowTimes(const QString &reportFile) const
{
    const ToolRun run = report({QStringLiteral("html"), reportFile});
    const QString page = QString::fromUtf8(run.out);
    // The lazy match stops at the first closing tag, so later tables are left out. As the dot
    // matches no line break, the whole body has to stand on one line of the HTML.
    const QRegularExpressionMatch body
        = QRegularExpression(QStringLiteral("<tbody class=\"dataValuesPrint\">(.*?)</tbody>"))
              .match(page);
    QStringList times;
    // A page without this table gives an empty list, which callers have to rule out before they
    // loop over it or take its last entry.
    if (!body.hasMatch())
        return times;
    // Tied to the start of the row, so only the first cell of each row matches, which holds the
    // time.
    static const QRegularExpression firstCell(QStringLiteral("<tr><td><div>([^<]*)</div>"));
    auto it = firstCell.globalMatch(body.captured(1));
    while (it.hasNext()) {
        QString time = it.next().captured(1);
        // The HTML writes the no-break space as an entity. With it and the plain blanks removed,
        // "+&#xA0;0.5 s" becomes "+0.5s", the form in which compactLines holds the printed line.
        time.remove(QStringLiteral("&#xA0;"));
        time.remove(QLatin1Char(' '));
        times << time;
    }
    return times;
}

void TestCliPdf::printsTheSampleOnSeveralPages()
{
    const QString pdf = workFile(QStringLiteral("sample.pdf"));
    QVERIFY(printPdf(samplePath(), pdf));
    QVERIFY2(pageCount(pdf) > 1, qPrintable(QString::number(pageCount(pdf))));

    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QLatin1String("PD Measurement Report")));
    QVERIFY(text.contains(QLatin1String("General Information")));
    // Taking the times from the HTML keeps the test independent of the sample's content.
    const QStringList times = printedRowTimes(samplePath());
    QVERIFY(!times.isEmpty());
    // The last row's time in the print shows that the table was carried on to its end and not cut
    // at a page.
    QVERIFY2(compactLines(text).contains(times.constLast()), qPrintable(times.constLast()));
}

void TestCliPdf::pageSizeAndOrientation_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSizeF>("size");

    // Points; pdfinfo reports the sizes to two decimals.
    const QSizeF a4(595.28, 841.89);
    const QSizeF letter(612, 792);
    QTest::newRow("A4 portrait by default") << QStringList() << a4;
    // Landscape swaps the two sides: 595.28 by 841.89 becomes 841.89 by 595.28.
    QTest::newRow("landscape") << QStringList {QStringLiteral("--orientation"),
                                               QStringLiteral("landscape")}
                               << a4.transposed();
    QTest::newRow("Letter") << QStringList {QStringLiteral("--page-size"), QStringLiteral("Letter")}
                            << letter;
    // The name is accepted in any case, and the two options work together.
    QTest::newRow("letter in lower case, landscape")
        << QStringList {QStringLiteral("--page-size"), QStringLiteral("letter"),
                        QStringLiteral("--orientation"), QStringLiteral("landscape")}
        << letter.transposed();
    QTest::newRow("A3") << QStringList {QStringLiteral("--page-size"), QStringLiteral("A3")}
                        << QSizeF(841.89, 1190.55);
}

void TestCliPdf::pageSizeAndOrientation()
{
    QFETCH(QStringList, options);
    QFETCH(QSizeF, size);

    const QString pdf = workFile(QStringLiteral("layout.pdf"));
    // This report is incomplete, so a successful print ends with exit code 1 here.
    QVERIFY(printPdf(dataPath(QStringLiteral("cut-off-report.kvxml")), pdf, options, 1));
    const QSizeF printed = pageSize(pdf);
    // A tolerance of one point absorbs rounding, while the formats listed differ by far more: A4
    // and Letter are about 17 points apart in width.
    QVERIFY2(qAbs(printed.width() - size.width()) < 1.0
                 && qAbs(printed.height() - size.height()) < 1.0,
             qPrintable(QStringLiteral("%1 x %2").arg(printed.width()).arg(printed.height())));
}

void TestCliPdf::generatedReportPrintsEveryRow_data()
{
    QTest::addColumn<QStringList>("options");
    // The measured values can be printed in two ways, and the same demands hold for both.
    QTest::newRow("drawn table") << QStringList();
    QTest::newRow("engine-printed table")
        << QStringList {QStringLiteral("--engine-measured-values")};
}

void TestCliPdf::generatedReportPrintsEveryRow()
{
    QFETCH(QStringList, options);
    const QString reportFile = workFile(QStringLiteral("generated.kvxml"));
    const ToolRun generated = runProgram(toolPath(QStringLiteral("quillmere-generate-report")),
                                         {QStringLiteral("--rows"), QStringLiteral("1000"),
                                          QStringLiteral("--channels"), QStringLiteral("2"),
                                          QStringLiteral("-o"), reportFile},
                                         m_config.path());
    QCOMPARE(generated.exitCode, 0);
    const QStringList times = printedRowTimes(reportFile);
    // Shows that the print table in the HTML holds every row; otherwise the checks below would
    // only compare against a shortened list.
    QCOMPARE(times.size(), 1000);

    const QString pdf = workFile(QStringLiteral("generated.pdf"));
    QVERIFY(printPdf(reportFile, pdf, options));
    const QString text = pdfText(pdf);
    const QSet<QString> lines = compactLines(text);
    // Checking each time by itself first names the missing one in the failure message, which the
    // count further down could not do.
    for (const QString &time : times)
        QVERIFY2(lines.contains(time), qPrintable(time));

    // In order and once: the printed table is split into blocks, which must neither lose nor
    // repeat a row. A row's time may also be a settings time of the configuration table, but
    // a repeated block would repeat hundreds of them.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Keeps only lines that consist of nothing but a row time, with a quick lookup for each line
    // of the text.
    const QSet<QString> timeSet(times.cbegin(), times.cend());
    QStringList printedTimes;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(space);
        if (timeSet.contains(line))
            printedTimes << line;
    }
    // Walks through the printed lines and moves on only when the next expected time turns up. For
    // the times +0s, +0.3s, +0.6s and the printed lines +0.3s, +0s, +0.3s, +0.6s, the first line
    // is passed over and the count still reaches 3. A lost or misplaced row stops the count early.
    int next = 0;
    for (const QString &time : printedTimes) {
        if (next < times.size() && time == times.at(next))
            ++next;
    }
    QCOMPARE(next, times.size());
    // The walk above passes over extra lines, so repeats have to be caught by number. With 1000
    // rows up to 1059 matching lines pass: room for settings times, but not for a repeated block.
    QVERIFY2(printedTimes.size() < times.size() + 60,
             qPrintable(QString::number(printedTimes.size())));
    // Neither the screen's pager nor the table of contents belongs in print.
    for (const char *screenOnly : {"Previous", "Next", "Go to page", "Showing 1 to 100",
                                   "Top of page", "PD(t)/V(t) diagrams"})
        QVERIFY2(!text.contains(QLatin1String(screenOnly)), screenOnly);
}

void TestCliPdf::optionsFileHidesSections()
{
    const QString pdf = workFile(QStringLiteral("options.pdf"));
    // The options file leaves out two sections; the exit code stays 0, as hiding them is no error.
    QVERIFY(
        printPdf(samplePath(), pdf,
                 {QStringLiteral("--options"), dataPath(QStringLiteral("hide-sections.json"))}));
    const QString text = pdfText(pdf);
    QVERIFY(!text.contains(QLatin1String("General Information")));
    QVERIFY(!text.contains(QLatin1String("Screenshots")));
    // pdftotext writes the "fi" of "Configuration" as a ligature.
    QVERIFY(text.contains(QLatin1String("Measured Values")));
    // The sections that remain are checked because an empty text would satisfy the two checks for
    // absence above.
    QVERIFY(text.contains(QLatin1String("Assessment")));
}

void TestCliPdf::fontSizeReachesThePrint_data()
{
    QTest::addColumn<QStringList>("options");

    // The size can come from the command line or from the options file, and both must have the
    // same effect.
    QTest::newRow("--font-size") << QStringList {QStringLiteral("--font-size"),
                                                 QStringLiteral("16")};
    QTest::newRow("printFontSize of the options file")
        << QStringList {QStringLiteral("--options"), dataPath(QStringLiteral("font-size-16.json"))};
}

void TestCliPdf::fontSizeReachesThePrint()
{
    QFETCH(QStringList, options);

    const QString standard = workFile(QStringLiteral("font-standard.pdf"));
    QVERIFY(printPdf(samplePath(), standard));
    const QString larger = workFile(QStringLiteral("font-larger.pdf"));
    QVERIFY(printPdf(samplePath(), larger, options));
    // The font size is not read from the PDF. Larger type needs more room, so the same report must
    // take more pages than at the standard size.
    QVERIFY2(pageCount(larger) > pageCount(standard),
             qPrintable(QStringLiteral("%1 pages at 16 pt, %2 at 10 pt")
                            .arg(pageCount(larger))
                            .arg(pageCount(standard))));
    // The command line wins over the file.
    const QString overridden = workFile(QStringLiteral("font-overridden.pdf"));
    // In the first row the option now stands twice on the command line, and the later value has to
    // win. In the second row it competes with the options file.
    QVERIFY(printPdf(samplePath(), overridden,
                     options + QStringList {QStringLiteral("--font-size"), QStringLiteral("10")}));
    // Ten points is the standard size, so the page count must return to that of the print without
    // options.
    QCOMPARE(pageCount(overridden), pageCount(standard));
}

// The messages are given without the program name and the line end, which usageErrors adds to
// each.
void TestCliPdf::usageErrors_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown page size")
        << QStringList {QStringLiteral("--page-size"), QStringLiteral("B7")}
        << QStringLiteral("unknown page size \"B7\" (known: A4, Letter, Legal, A3, Ledger, A2, "
                          "A1, A0, A5)");
    QTest::newRow("unknown orientation")
        << QStringList {QStringLiteral("--orientation"), QStringLiteral("sideways")}
        << QStringLiteral("--orientation must be portrait or landscape, not \"sideways\"");
    QTest::newRow("font size no number")
        << QStringList {QStringLiteral("--font-size"), QStringLiteral("large")}
        << QStringLiteral("the font size must be a number of points from 0.1 to 100, not "
                          "\"large\"");
    // With the next row this lies just outside the range on either side: 0 is below 0.1 and 100.5
    // is above 100. The value is quoted as it was typed.
    QTest::newRow("font size zero")
        << QStringList {QStringLiteral("--font-size"), QStringLiteral("0")}
        << QStringLiteral("the font size must be a number of points from 0.1 to 100, not \"0\"");
    QTest::newRow("font size above the range")
        << QStringList {QStringLiteral("--font-size"), QStringLiteral("100.5")}
        << QStringLiteral("the font size must be a number of points from 0.1 to 100, not "
                          "\"100.5\"");
    // Builds the two arguments for a file from the test data folder, since all remaining rows
    // differ only in the file.
    const auto withOptions = [](const char *file) {
        return QStringList {QStringLiteral("--options"), dataPath(QLatin1String(file))};
    };
    // The part after the colon is the system's own error text.
    QTest::newRow("options file missing")
        << withOptions("no-such-options.json")
        << QStringLiteral("cannot read the options file %1: No such file or directory")
               .arg(dataPath(QStringLiteral("no-such-options.json")));
    QTest::newRow("options file no JSON")
        << withOptions("not-json.json")
        << QStringLiteral("the options file %1 is no valid JSON: unterminated object at offset 20")
               .arg(dataPath(QStringLiteral("not-json.json")));
    QTest::newRow("options file holding an array")
        << withOptions("array.json")
        << QStringLiteral("the options file %1 must hold a JSON object")
               .arg(dataPath(QStringLiteral("array.json")));
    // A misspelt key is refused and not passed over, so the user learns why an option has no
    // effect.
    QTest::newRow("unknown option key")
        << withOptions("unknown-key.json") << QStringLiteral("unknown option \"showHeadDate\"");
    QTest::newRow("option of the wrong type")
        << withOptions("wrong-type.json")
        << QStringLiteral("the option \"showData\" must be true or false");
    // A key inside the nested object is named with its path, joined by a dot.
    QTest::newRow("section order of the wrong type")
        << withOptions("wrong-order-type.json")
        << QStringLiteral("the option \"order.data\" must be a number");
    QTest::newRow("unknown section in the order")
        << withOptions("unknown-order-key.json")
        << QStringLiteral("unknown option \"order.tables\"");
    QTest::newRow("markup as the decimal point")
        << withOptions("markup-decimal-point.json")
        << QStringLiteral("the option \"decimalPoint\" must be one punctuation character such "
                          "as \".\" or \",\"");
    // The range check holds for a size from the file as well, with the same message as for the
    // command line.
    QTest::newRow("font size of the options file above the range")
        << withOptions("font-size-too-large.json")
        << QStringLiteral("the font size must be a number of points from 0.1 to 100, not "
                          "\"250\"");
}

void TestCliPdf::usageErrors()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);

    const QString pdf = workFile(QStringLiteral("usage.pdf"));
    // All rows share this file name. A file left by an earlier row would make the last check fail
    // for the wrong reason.
    QFile::remove(pdf);
    const ToolRun run = report(
        QStringList {QStringLiteral("pdf"), samplePath(), QStringLiteral("-o"), pdf} + options);
    QVERIFY(run.finishedNormally);
    // Exit code 2 stands for a wrong command line or options file, in contrast to 1 for a report
    // that failed or is incomplete.
    QCOMPARE(run.exitCode, 2);
    // The line end is part of the expected text, so the message must stop there; other lines on
    // stderr are allowed.
    QVERIFY2(run.err.contains(
                 (QStringLiteral("quillmere-report: ") + message + QLatin1Char('\n')).toUtf8()),
             run.err.constData());
    QVERIFY(!QFile::exists(pdf));
}

void TestCliPdf::failuresWriteNoFile_data()
{
    // Unlike in usageErrors_data, the messages carry the program name here. They are only looked
    // for inside stderr, so one may end before the reason, as that for the empty report does.
    QTest::addColumn<QString>("reportFile");
    QTest::addColumn<QString>("pdfName");
    QTest::addColumn<QString>("message");

    const QString missing = dataPath(QStringLiteral("no-such-report.kvxml"));
    QTest::newRow("missing report")
        << missing << QStringLiteral("missing.pdf")
        << QStringLiteral("quillmere-report: %1 could not be read: No such file or directory; no "
                          "PDF file was written")
               .arg(missing);
    const QString empty = dataPath(QStringLiteral("empty.kvxml"));
    QTest::newRow("empty report")
        << empty << QStringLiteral("empty.pdf")
        << QStringLiteral("quillmere-report: %1 could not be read").arg(empty);
    // The report itself is fine here; only the folder of the output file is absent, and the tool
    // must not create it for a single PDF.
    QTest::newRow("output folder missing")
        << samplePath() << QStringLiteral("no-such-folder/sample.pdf")
        << QStringLiteral("quillmere-report: %1: cannot write %2")
               .arg(samplePath(), workFile(QStringLiteral("no-such-folder/sample.pdf")));
}

void TestCliPdf::failuresWriteNoFile()
{
    QFETCH(QString, reportFile);
    QFETCH(QString, pdfName);
    QFETCH(QString, message);

    const QString pdf = workFile(pdfName);
    const ToolRun run = report({QStringLiteral("pdf"), reportFile, QStringLiteral("-o"), pdf});
    QVERIFY(run.finishedNormally);
    // The command line is valid in all rows, so the failure is reported with 1 and not with the 2
    // of a usage error.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    QVERIFY(!QFile::exists(pdf));
}

void TestCliPdf::cutOffReportPrintsAndTellsItsProblem()
{
    // The part read before the file ends is a report: it is printed with the page's error text
    // on its first page and "Incomplete report" on every page, the error text goes to stderr,
    // and the exit status says that the report is incomplete.
    const QString reportFile = dataPath(QStringLiteral("cut-off-report.kvxml"));
    const QString pdf = workFile(QStringLiteral("cut-off.pdf"));
    const ToolRun run = report({QStringLiteral("pdf"), reportFile, QStringLiteral("-o"), pdf});
    QVERIFY(run.finishedNormally);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("%1 is incomplete").arg(reportFile).toUtf8()),
             run.err.constData());
    QVERIFY(run.err.contains("Premature end of document."));
    QVERIFY2(run.err.contains("is incomplete"), run.err.constData());
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QLatin1String("J. Lindqvist")));
    // The time of a measured row from before the break, compacted as in the other tests, shows
    // that the table was printed too.
    QVERIFY(compactLines(text).contains(QStringLiteral("+0.5s")));
    // pdftotext ends each page with a form feed. The empty piece after the last one is dropped, as
    // the loop below would otherwise look for the mark on a page that does not exist.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(!pages.isEmpty());
    QVERIFY2(pages.first().contains(QLatin1String("Premature end of document.")),
             qPrintable(pages.first()));
    // (NFKC: the printed text may hold the ligature "\ufb01".)
    QVERIFY(
        pages.first()
            .normalized(QString::NormalizationForm_KC)
            .simplified()
            .contains(QLatin1String("Incomplete report: the file ended before its end was read.")));
    // Each page is checked by itself, so that a single sheet taken from the print still shows the
    // report to be incomplete.
    for (const QString &page : pages)
        QVERIFY2(page.contains(QLatin1String("Incomplete report")), qPrintable(page));

    // Without the footer the mark stays.
    QVERIFY(printPdf(reportFile, pdf, {QStringLiteral("--no-page-footer")}, 1));
    const QString bare = pdfText(pdf);
    QVERIFY(bare.contains(QLatin1String("Incomplete report")));
    // Shows that the option did remove the footer, so the mark found above does not depend on it.
    QVERIFY(!bare.contains(QLatin1String("Page 1 of")));
}

void TestCliPdf::rootWithSandboxGetsAHint()
{
    if (!runsAsRoot())
        QSKIP("the web engine's sandbox starts for ordinary users");
    // runProgram copies the environment of this process, so settings made outside for running as
    // root have to be removed here before the call.
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QString pdf = workFile(QStringLiteral("sandboxed.pdf"));
    // Called directly because report() would turn the sandbox off for root, and the failure under
    // test would not occur.
    const ToolRun run = runProgram(toolPath(QStringLiteral("quillmere-report")),
                                   {QStringLiteral("pdf"), samplePath(), QStringLiteral("-o"), pdf},
                                   m_config.path(), Sandbox::AsInherited);
    // The tool has to end by itself; a crash or a wait up to the time limit would leave the user
    // without the hint.
    QVERIFY(run.finishedNormally);
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.err.contains("set QTWEBENGINE_DISABLE_SANDBOX=1 in the environment"),
             run.err.constData());
    QVERIFY(!QFile::exists(pdf));
}

void TestCliPdf::batchPrintsEachReportIntoTheFolder()
{
    // No test creates this folder, so the checks below pass only if the run makes it. The slash
    // added to it in the call marks the output as a folder and not a file.
    const QString folder = workFile(QStringLiteral("batch"));
    const QString cut = dataPath(QStringLiteral("cut-off-report.kvxml"));
    const QString missing = workFile(QStringLiteral("absent.kvxml"));
    const ToolRun run = report({QStringLiteral("pdf"), samplePath(), cut, missing,
                                QStringLiteral("-o"), folder + QLatin1Char('/')});
    QVERIFY(run.finishedNormally);
    // One good report does not hide the others: the run ends with 1 as soon as a report is
    // incomplete or cannot be read.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("%1 could not be read").arg(missing).toUtf8()),
             run.err.constData());
    QVERIFY(run.err.contains(QStringLiteral("%1 is incomplete").arg(cut).toUtf8()));
    // Each PDF takes the base name of its report: sample-report.kvxml becomes sample-report.pdf.
    QVERIFY(pageCount(QDir(folder).filePath(QStringLiteral("sample-report.pdf"))) > 1);
    QVERIFY(pdfText(QDir(folder).filePath(QStringLiteral("cut-off-report.pdf")))
                .contains(QLatin1String("J. Lindqvist")));
    // The unreadable report leaves no file, so the folder holds two files for three reports;
    // hidden ones are counted as well.
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("absent.pdf"))));
    // No temporary file is left behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The web engine runs in the started tool and not in this process, so a QCoreApplication is enough
// here.
QTEST_GUILESS_MAIN(TestCliPdf)
#include "tst_clipdf.moc"
