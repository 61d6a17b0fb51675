// The engine's reference for the drawn measured-values pages: the same report's measured-values
// table as a plain static page (the converter's table markup and the report style sheet, no
// script), printed with Qt WebEngine's printToPdf. Prints "key value" lines: print time, pages
// and file size; run it under /work/memcap for the peak memory.
#include "corelibrary.h"
#include "reportconverterhandler.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebEnginePage>

namespace {

/// The table's look without the print rules of the report (page breaks, repeated groups).
QString plainStyleSheet()
{
    // The last two rules hide the same columns as styleSheet() does, so both styles print the same
    // quantities.
    return QStringLiteral(
        "body { font-family: 'Open Sans', sans-serif; font-size: 8.5pt; line-height: 1.35; "
        "margin: 0 12mm; color: #1f2933; } table { border-collapse: collapse; width: 100%; "
        "table-layout: fixed; } td, th { border: 1px solid #ddd; padding: 2px 3px; "
        "white-space: nowrap; overflow: hidden; text-align: left; } th { background: #12579b; "
        "color: white; font-weight: 600; } tr:nth-child(even) { background: #f2f2f2; } "
        "thead { display: table-header-group; } caption { text-align: left; color: #12579b; "
        "font-weight: bold; font-size: large; } .dataValuesDisplay { display: none; }\n"
        "#data .pd:not(.apparentCharge), #data .v:not(.rmsVoltage) { display: none; }\n"
        "#data [colspan=\"0\"] { display: none; }\n");
}

// An unreadable style sheet gives an empty string, and the page is then written without it.
QString styleSheet()
{
    QFile file(QStringLiteral(QUILLMERE_SOURCE_DIR
                              "/resources/ARVENKO/Quillmere/ReportViewer/css/ReportViewer.css"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString css = QString::fromUtf8(file.readAll());
    // The static page is loaded from a plain file, outside the viewer's "report" scheme, so the
    // font addresses have to point to files in the build tree.
    css.replace(
        QStringLiteral("report:///ARVENKO/Themes/fonts/"),
        QStringLiteral("file://" QUILLMERE_BINARY_DIR "/platform/themes/ARVENKO/Themes/fonts/"));
    // What the page script does for the default options: one PD and one voltage quantity.
    css += QStringLiteral("\n#data .pd:not(.apparentCharge), #data .v:not(.rmsVoltage) "
                          "{ display: none; }\n#data [colspan=\"0\"] { display: none; }\n");
    return css;
}

/// The static page: the page's own style elements and its measured-values table.
bool writeStaticPage(const QString &report, const QString &pageFile, bool plain)
{
    // The converted page is needed only within this function and is deleted with the folder on
    // return.
    QTemporaryDir folder;
    QFile converted(folder.filePath(QStringLiteral("page.html")));
    if (!converted.open(QIODevice::ReadWrite))
        return false;
    ReportConverter::Handler handler;
    // A direct call runs the conversion on this thread, so its output can be read back as soon as
    // it returns.
    handler.onProcessRequest(report, &converted);
    // Writing left the position at the end; without the seek, readAll() would return nothing.
    converted.seek(0);
    const QString page = QString::fromUtf8(converted.readAll());
    const int start = page.indexOf(QLatin1String("<table id=\"data\""));
    const int end = page.indexOf(QLatin1String("</table>"), start);
    // Both markers are required: a page without the measured-values table is a failure, not an
    // empty benchmark.
    if (start < 0 || end < 0)
        return false;
    QString styles;
    // The lazy match stops at the nearest closing tag, so two style elements are not joined
    // together with the markup between them.
    static const QRegularExpression style(QStringLiteral("<style type=\"text/css\">.*?</style>"));
    auto it = style.globalMatch(page);
    while (it.hasNext())
        styles += it.next().captured();

    // Only the cells the printed page shows: a plain table, as the engine's fairest case.
    QString table = page.mid(start, end + 8 - start);
    // The lookaheads spare the one charge and the one voltage quantity that are shown. A cell of
    // class "pd apparentCharge" stays, while "pd" followed by another name is cut out. The second
    // alternative removes header and data cells with a colspan of 0, whatever they contain.
    static const QRegularExpression hidden(QStringLiteral(
        "<td class=\"(pd (?!apparentCharge)[a-zA-Z]+|v (?!rmsVoltage)[a-zA-Z]+)\"[^>]*>"
        "<div>[^<]*</div></td>|<t[dh][^>]*colspan=\"0\"[^>]*>.*?</t[dh]>"));
    table.remove(hidden);

    QFile out(pageFile);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&out);
    // The encoding has to agree with the charset that the page declares in its head.
    stream.setCodec("UTF-8");
    // The page's own style elements follow the chosen sheet, so they win where rules are equally
    // specific.
    stream << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"/><style>"
           << (plain ? plainStyleSheet() : styleSheet()) << "</style>" << styles
           << "</head><body><div id=\"body\">" << table << "</div></body></html>";
    return stream.status() == QTextStream::Ok;
}

// The count comes from the external pdfinfo tool: "Pages:   12" gives 12. When the tool cannot be
// run or prints no such line, the capture is empty and the result is 0.
int pageCount(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // -1 waits without a time limit, since a large PDF may take long to examine.
    info.waitForFinished(-1);
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).toInt();
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt WebEngine needs shared OpenGL contexts, and the attribute has to be set before the
    // application is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the static measured-values table with "
                                                    "Qt WebEngine."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("report"), QStringLiteral("The report file."));
    parser.addOptions({
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("The PDF file."),
         QStringLiteral("FILE")},
        {QStringLiteral("orientation"), QStringLiteral("portrait or landscape."),
         QStringLiteral("NAME"), QStringLiteral("portrait")},
        {QStringLiteral("plain"),
         QStringLiteral("A plain style instead of the report's print "
                        "style sheet.")},
    });
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);
    korvane::CoreLibrary::initialize(QStringLiteral("app/bench_enginetable"));
    // The folder holds the static page and, without --output, the PDF too. It has to outlive the
    // loading, the printing and the figures read from the PDF.
    QTemporaryDir folder;
    const QString pageFile = folder.filePath(QStringLiteral("table.html"));
    if (!writeStaticPage(parser.positionalArguments().at(0), pageFile,
                         parser.isSet(QStringLiteral("plain")))) {
        QTextStream(stderr) << "cannot write the static page\n";
        return 1;
    }
    QString pdf = parser.value(QStringLiteral("output"));
    if (pdf.isEmpty())
        pdf = folder.filePath(QStringLiteral("table.pdf"));

    QTextStream out(stdout);
    QElapsedTimer clock;
    // The clock starts after the conversion, so the figures cover only the engine: creating the
    // page, loading and printing.
    clock.start();
    QWebEnginePage page;
    QEventLoop loop;
    bool loaded = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    // load() returns at once; the local loop runs until loadFinished has stored its result and
    // quits it.
    page.load(QUrl::fromLocalFile(pageFile));
    loop.exec();
    const double loadSeconds = clock.nsecsElapsed() / 1e9;
    if (!loaded) {
        QTextStream(stderr) << "the static page did not load\n";
        return 1;
    }
    // If the render process dies, the end of printing may never be reported, so this signal has to
    // end the wait as well.
    bool ended = false;
    QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, &loop,
                     [&](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                         QTextStream(stderr) << "the render process ended (status " << status
                                             << ", code " << code << ")\n";
                         ended = true;
                         loop.quit();
                     });
    bool printed = false;
    QObject::connect(&page, &QWebEnginePage::pdfPrintingFinished, &loop,
                     [&](const QString &, bool ok) {
                         printed = ok;
                         loop.quit();
                     });
    // Any value other than "landscape", a misspelt one included, prints in portrait.
    const QPageLayout::Orientation orientation
        = parser.value(QStringLiteral("orientation")) == QLatin1String("landscape")
        ? QPageLayout::Landscape
        : QPageLayout::Portrait;
    // The layout adds no margins of its own; the plain style brings 12 mm at the sides.
    page.printToPdf(pdf, QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    // A quit() before exec() has no effect, so a process that has already ended must keep the loop
    // from starting.
    if (!ended)
        loop.exec();
    // The flag stays false both when printing fails and when the render process ended first.
    if (!printed) {
        QTextStream(stderr) << "printing failed\n";
        return 1;
    }
    // The total includes the loading: with 2 s for the load and 10 s in total, printing took about
    // 8 s.
    out << "load_seconds " << loadSeconds << '\n'
        << "total_seconds " << clock.nsecsElapsed() / 1e9 << '\n'
        << "pages " << pageCount(pdf) << '\n'
        << "pdf_bytes " << QFileInfo(pdf).size() << '\n';
    korvane::CoreLibrary::deinitialize();
    return 0;
}
