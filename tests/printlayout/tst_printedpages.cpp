// Printed reports as a reader turns their pages: a section heading never ends a page, and no
// page but the last is left mostly empty while the next block would have fitted; the diagrams
// print at a readable size and keep their shape. The PDF files come from quillmere-report pdf
// and are read back with poppler-qt5.
#include "warningguard.h"

#include <poppler-qt5.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr double pointsPerMm = 72 / 25.4;
// The printed page keeps 12 mm at its top and bottom free; the footer stands in the bottom one.
constexpr double marginPoints = 12 * pointsPerMm;

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#ifdef Q_OS_UNIX
    if (geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
#endif
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QString tool(const QString &name)
{
    return QStringLiteral(QUILLMERE_BINARY_DIR "/bin/") + name;
}

/// One line of printed text: its words and where it stands on the page.
struct Line
{
    QString text;
    double top = 0;
    double bottom = 0;
};

/// The lines of text of \a page between the top and bottom margins, from top to bottom.
QList<Line> contentLines(Poppler::Page &page)
{
    const double height = page.pageSizeF().height();
    std::vector<std::unique_ptr<Poppler::TextBox>> words;
    for (Poppler::TextBox *box : page.textList())
        words.emplace_back(box);
    std::sort(words.begin(), words.end(), [](const auto &a, const auto &b) {
        const QRectF ra = a->boundingBox();
        const QRectF rb = b->boundingBox();
        return qFuzzyCompare(ra.center().y(), rb.center().y()) ? ra.left() < rb.left()
                                                               : ra.center().y() < rb.center().y();
    });
    QList<Line> lines;
    for (const auto &word : words) {
        const QRectF box = word->boundingBox();
        if (box.top() > height - marginPoints)
            continue; // the footer
        if (!lines.isEmpty()
            && qAbs(box.center().y() - (lines.last().top + lines.last().bottom) / 2) < 3) {
            lines.last().text += QLatin1Char(' ') + word->text();
            lines.last().bottom = std::max(lines.last().bottom, box.bottom());
        } else {
            lines.append({word->text(), box.top(), box.bottom()});
        }
    }
    return lines;
}

QString compact(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

/// The boxes of the words \a text on \a page.
QList<QRectF> wordBoxes(Poppler::Page &page, const QString &text)
{
    QList<QRectF> boxes;
    for (Poppler::TextBox *box : page.textList()) {
        if (box->text() == text)
            boxes.append(box->boundingBox());
        delete box;
    }
    return boxes;
}

/// The distances between neighbours of \a positions, sorted; their median is the spacing of
/// a diagram's ticks.
double medianSpacing(QList<double> positions)
{
    std::sort(positions.begin(), positions.end());
    QList<double> distances;
    for (int i = 1; i < positions.size(); ++i)
        distances.append(positions.at(i) - positions.at(i - 1));
    std::sort(distances.begin(), distances.end());
    return distances.isEmpty() ? 0 : distances.at(distances.size() / 2);
}

/// The headings of the report's sections and parts on \a page.
QStringList headingsOf(const QString &page)
{
    QStringList headings;
    static const QRegularExpression heading(
        QStringLiteral("<caption><span>([^<]+)</span>|class=\"interlopedHeader\" "
                       "colspan=\"\\d+\"><span>([^<]+)</span>"));
    for (auto it = heading.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        headings.append(compact(match.captured(1) + match.captured(2)));
    }
    return headings;
}

/// The words of the tables' column headers on \a page (time, channel names, serial numbers).
QSet<QString> columnHeaderWordsOf(const QString &page)
{
    QSet<QString> words;
    static const QRegularExpression header(
        QStringLiteral("class=\"[^\"]*(?:bottomLeft|serialNumber)[^\"]*\">([^<]+)<"));
    for (auto it = header.globalMatch(page); it.hasNext();) {
        for (const QString &word : it.next().captured(1).split(QLatin1Char(' ')))
            words.insert(word);
    }
    return words;
}

} // namespace

class TestPrintedPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headingsStayWithTheirContent_data();
    /// Guards against a caption (or an assessment part's heading) ending a page while its
    /// first rows start the next, and against pages left largely empty by unsplittable rows.
    void headingsStayWithTheirContent();
    void diagramsPrintReadably_data();
    /// Guards against diagrams printed a quarter of the text width wide and squashed.
    void diagramsPrintReadably();

private:
    /// The page of the report in \a locale.
    QString pageOf(const QString &report, const QString &locale) const;
    /// Prints the report; empty when that failed.
    std::unique_ptr<Poppler::Document> print(const QString &report, const QStringList &options,
                                             const QString &name) const;

    QTemporaryDir m_work;
    QString m_report;
};

void TestPrintedPages::initTestCase()
{
    WarningGuard::installForWebEngine();
    QVERIFY(m_work.isValid());
    // The tools store their language: they keep it away from the user's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_work.filePath(QStringLiteral("config"))));
    m_report = m_work.filePath(QStringLiteral("report.kvxml"));
    // Four channels with screenshots, pass/fail and several inception/extinction entries.
    const Run generated
        = run(tool(QStringLiteral("quillmere-generate-report")),
              {QStringLiteral("--channels"), QStringLiteral("4"), QStringLiteral("--rows"),
               QStringLiteral("200"), QStringLiteral("--screenshots"), QStringLiteral("3"),
               QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("-o"), m_report});
    QCOMPARE(generated.exitCode, 0);
}

QString TestPrintedPages::pageOf(const QString &report, const QString &locale) const
{
    const Run page = run(tool(QStringLiteral("quillmere-report")),
                         {QStringLiteral("--locale"), locale, QStringLiteral("html"), report});
    return QString::fromUtf8(page.out);
}

std::unique_ptr<Poppler::Document> TestPrintedPages::print(const QString &report,
                                                           const QStringList &options,
                                                           const QString &name) const
{
    const QString pdf = m_work.filePath(name);
    const Run printed
        = run(tool(QStringLiteral("quillmere-report")),
              QStringList {QStringLiteral("pdf"), report, QStringLiteral("-o"), pdf} + options);
    if (printed.exitCode != 0) {
        qWarning().noquote() << "quillmere-report pdf failed:" << printed.err;
        return nullptr;
    }
    return std::unique_ptr<Poppler::Document>(Poppler::Document::load(pdf));
}

void TestPrintedPages::headingsStayWithTheirContent_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QStringList>("options");
    // Whether half-empty pages count as faults.
    QTest::addColumn<bool>("checkFill");
    // Empty for the generated report.
    QTest::addColumn<QString>("report");

    const QStringList none;
    const QStringList engine {QStringLiteral("--engine-measured-values")};
    QTest::newRow("A4 portrait") << QStringLiteral("en") << QStringLiteral("A4")
                                 << QStringLiteral("portrait") << none << true << QString();
    QTest::newRow("A4 landscape") << QStringLiteral("en") << QStringLiteral("A4")
                                  << QStringLiteral("landscape") << none << true << QString();
    QTest::newRow("Letter portrait") << QStringLiteral("en") << QStringLiteral("Letter")
                                     << QStringLiteral("portrait") << none << true << QString();
    QTest::newRow("Letter landscape") << QStringLiteral("en") << QStringLiteral("Letter")
                                      << QStringLiteral("landscape") << none << true << QString();
    QTest::newRow("German A4 portrait") << QStringLiteral("de") << QStringLiteral("A4")
                                        << QStringLiteral("portrait") << none << true << QString();
    QTest::newRow("engine-printed values, A4 portrait")
        << QStringLiteral("en") << QStringLiteral("A4") << QStringLiteral("portrait") << engine
        << true << QString();
    QTest::newRow("engine-printed values, A4 landscape")
        << QStringLiteral("en") << QStringLiteral("A4") << QStringLiteral("landscape") << engine
        << true << QString();
    QTest::newRow("engine-printed values, Letter portrait")
        << QStringLiteral("en") << QStringLiteral("Letter") << QStringLiteral("portrait") << engine
        << true << QString();
    QTest::newRow("engine-printed values, Letter landscape")
        << QStringLiteral("en") << QStringLiteral("Letter") << QStringLiteral("landscape") << engine
        << true << QString();
    const QString sample = QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml");
    QTest::newRow("sample, A4 portrait") << QStringLiteral("en") << QStringLiteral("A4")
                                         << QStringLiteral("portrait") << none << true << sample;
}

void TestPrintedPages::headingsStayWithTheirContent()
{
    QFETCH(QString, locale);
    QFETCH(QString, pageSize);
    QFETCH(QString, orientation);
    QFETCH(QStringList, options);
    QFETCH(bool, checkFill);
    QFETCH(QString, report);
    const QString reportFile = report.isEmpty() ? m_report : report;
    const QString html = pageOf(reportFile, locale);
    const QStringList headings = headingsOf(html);
    const QSet<QString> headerWords = columnHeaderWordsOf(html);
    QVERIFY2(headings.size() >= 6, qPrintable(headings.join(u'|')));

    const QStringList arguments = QStringList {QStringLiteral("--locale"),      locale,
                                               QStringLiteral("--page-size"),   pageSize,
                                               QStringLiteral("--orientation"), orientation}
        + options;
    const auto document = print(reportFile, arguments,
                                QStringLiteral("%1-%2-%3-%4.pdf")
                                    .arg(locale, pageSize, orientation)
                                    .arg(options.size() + 2 * report.size()));
    QVERIFY(document);
    QVERIFY(document->numPages() > 2);

    QList<QList<Line>> pages;
    for (int index = 0; index < document->numPages(); ++index) {
        std::unique_ptr<Poppler::Page> page(document->page(index));
        pages.append(contentLines(*page));
        QVERIFY2(!pages.last().isEmpty(),
                 qPrintable(QStringLiteral("page %1 is empty").arg(index + 1)));
    }
    std::unique_ptr<Poppler::Page> first(document->page(0));
    const double contentHeight = first->pageSizeF().height() - 2 * marginPoints;

    const auto isColumnHeader = [&](const Line &line) {
        const QStringList words = line.text.split(QLatin1Char(' '));
        return std::all_of(words.cbegin(), words.cend(),
                           [&](const QString &word) { return headerWords.contains(word); });
    };
    QStringList problems;
    for (int index = 0; index < pages.size(); ++index) {
        const Line &last = pages.at(index).last();
        if (headings.contains(compact(last.text)))
            problems.append(QStringLiteral("page %1 ends with the heading \"%2\"")
                                .arg(index + 1)
                                .arg(last.text));
        if (isColumnHeader(last))
            problems.append(QStringLiteral("page %1 ends with the column headers \"%2\"")
                                .arg(index + 1)
                                .arg(last.text));
        if (index + 1 == pages.size())
            continue;
        // A page may stay half empty where the next page starts with a block taller than
        // that half (its first line then stands below where this page's rest would end).
        const double filled = (last.bottom - marginPoints) / contentHeight;
        const Line &next = pages.at(index + 1).first();
        const bool nextStartsSection = headings.contains(compact(next.text));
        // The drawn measured values print their channels in blocks of columns, the rows of
        // one span for each block in turn: the last page of a block may be short. The next
        // block's pages start with other channels than this page.
        const Line &first = pages.at(index).first();
        const bool nextStartsChannelBlock
            = isColumnHeader(first) && isColumnHeader(next) && first.text != next.text;
        if (checkFill && filled < 0.5 && !nextStartsSection && !nextStartsChannelBlock)
            problems.append(
                QStringLiteral("page %1 is filled to %2 % only, the next starts with \"%3\"")
                    .arg(index + 1)
                    .arg(qRound(100 * filled))
                    .arg(next.text));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestPrintedPages::diagramsPrintReadably_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::newRow("A4 portrait") << "portrait";
    QTest::newRow("A4 landscape") << "landscape";
}

void TestPrintedPages::diagramsPrintReadably()
{
    QFETCH(QString, orientation);
    // Only the assessment: its diagrams are what the pages show.
    const QString options = m_work.filePath(QStringLiteral("assessment.json"));
    QFile file(options);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"showHeadData": false, "showConfig": false, "showData": false,
                   "showScreenshots": false, "showPassFailAssessments": false,
                   "showIncExtAssessments": false})");
    file.close();
    const auto document = print(
        m_report,
        {QStringLiteral("--orientation"), orientation, QStringLiteral("--options"), options},
        QStringLiteral("diagrams-%1.pdf").arg(orientation));
    QVERIFY(document);
    std::unique_ptr<Poppler::Page> page(document->page(0));
    const double textWidthMm = page->pageSizeF().width() / pointsPerMm - 24;

    // The first time diagram: its PD labels ("30 pC" to "240 pC", 50 units apart) stand right
    // aligned in the leftmost column of "pC" units, its time labels ("0 s" to "1 min", 125
    // units apart) on one line below it.
    QList<QRectF> charges = wordBoxes(*page, QStringLiteral("pC"));
    QVERIFY(!charges.isEmpty());
    const double column = std::min_element(charges.cbegin(), charges.cend(), [](auto &a, auto &b) {
                              return a.left() < b.left();
                          })->left();
    QList<double> chargeRows;
    for (const QRectF &box : charges) {
        if (qAbs(box.left() - column) < 0.5)
            chargeRows.append(box.top());
    }
    std::sort(chargeRows.begin(), chargeRows.end());
    QVERIFY2(chargeRows.size() >= 8, qPrintable(QString::number(chargeRows.size())));
    chargeRows = chargeRows.mid(0, 8);
    QList<double> secondsColumns;
    for (const QRectF &box : wordBoxes(*page, QStringLiteral("s"))) {
        if (box.top() > chargeRows.last() && box.top() < chargeRows.last() + 40
            && box.left() > column)
            secondsColumns.append(box.left());
    }
    std::sort(secondsColumns.begin(), secondsColumns.end());
    // "15 s", "30 s" and "45 s" have units of the same offset.
    QVERIFY2(secondsColumns.size() >= 4, qPrintable(QString::number(secondsColumns.size())));
    const double unitsPerPoint = 50 / medianSpacing(chargeRows);
    const double horizontalUnitsPerPoint = 125 / medianSpacing(secondsColumns.mid(1, 3));

    const double plotWidthMm = 510 / unitsPerPoint / pointsPerMm;
    QVERIFY2(plotWidthMm > 40 && plotWidthMm > 0.2 * textWidthMm,
             qPrintable(QStringLiteral("plot %1 mm wide of a text width of %2 mm")
                            .arg(plotWidthMm)
                            .arg(textWidthMm)));
    // The diagram keeps the shape it has on the screen: one scale in both directions.
    QVERIFY2(qAbs(horizontalUnitsPerPoint / unitsPerPoint - 1) < 0.05,
             qPrintable(QStringLiteral("%1 units per point across, %2 up")
                            .arg(horizontalUnitsPerPoint)
                            .arg(unitsPerPoint)));
}

QTEST_MAIN(TestPrintedPages)
#include "tst_printedpages.moc"
