// The pdf subcommand of quillmere-report: converts a report into the pipe that the "report"
// scheme serves, shows the page in an offscreen web view, applies the report options as the
// report window does and prints the page to a PDF file.
//
// The conversion runs to its end before the page is loaded, so the pipe device is never read
// while the converter may still write into it. A report that cannot be converted gives no PDF
// file (its error page would print almost blank: the error block is not printed) but the page's
// error text on stderr and exit code 1.
#include "pdfcommand.h"
#include "clilogging.h"
#include "convertersession.h"
#include "pageprinter.h"
#include "pdffinisher.h"

#include "reportoptionsviewmodel.h"
#include "threadpipedevice.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <cmath>

namespace {

constexpr int exitOk = 0;
constexpr int exitFailed = 1;
constexpr int exitUsage = 2;

// The range of the font size editor in the viewer's PDF options.
constexpr double minimumFontSize = 0.1;
constexpr double maximumFontSize = 100.0;

const QString outputName = QStringLiteral("o");
const QString pageSizeName = QStringLiteral("page-size");
const QString orientationName = QStringLiteral("orientation");
const QString fontSizeName = QStringLiteral("font-size");
const QString optionsName = QStringLiteral("options");
const QString noPageFooterName = QStringLiteral("no-page-footer");
const QString printFontSizeKey = QStringLiteral("printFontSize");

const QStringList &orientationNames()
{
    // In the order of the options view model's orientation list.
    static const QStringList names = {QStringLiteral("portrait"), QStringLiteral("landscape")};
    return names;
}

void reportProblem(const QString &message)
{
    QTextStream(stderr) << "quillmere-report: " << message << '\n';
}

int usageProblem(const QString &message)
{
    reportProblem(message);
    QTextStream(stderr) << "Run \"quillmere-report pdf --help\" for the options.\n";
    return exitUsage;
}

bool parseFontSize(const QString &text, double *size)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || value < minimumFontSize || value > maximumFontSize)
        return false;
    *size = value;
    return true;
}

QString fontSizeProblem(const QString &text)
{
    return QStringLiteral("the font size must be a number of points from %1 to %2, not \"%3\"")
        .arg(minimumFontSize)
        .arg(maximumFontSize)
        .arg(text);
}

QString validatePdf(const QCommandLineParser &parser)
{
    if (parser.value(outputName).isEmpty())
        return QStringLiteral("pdf needs an output file (-o FILE)");
    if (parser.isSet(pageSizeName) && parser.value(pageSizeName).trimmed().isEmpty())
        return QStringLiteral("--page-size needs a page size name");
    if (!orientationNames().contains(parser.value(orientationName).toLower()))
        return QStringLiteral("--orientation must be portrait or landscape, not \"%1\"")
            .arg(parser.value(orientationName));
    double fontSize = 0;
    if (parser.isSet(fontSizeName) && !parseFontSize(parser.value(fontSizeName), &fontSize))
        return fontSizeProblem(parser.value(fontSizeName));
    if (parser.isSet(optionsName) && parser.value(optionsName).isEmpty())
        return QStringLiteral("--options needs a JSON file");
    return {};
}

// ---- the options document ---------------------------------------------------------------------

QString jsonTypeName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Bool:
        return QStringLiteral("true or false");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a text");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    default:
        return QStringLiteral("null");
    }
}

/// Merges \a overrides over \a document key by key. Every key must be one of the document's and
/// keep its type; an object whose default has keys (the section order) is merged in the same
/// way one level down, any other object replaces the default. Returns a problem, or nothing.
QString mergeOptions(QJsonObject *document, const QJsonObject &overrides, const QString &context)
{
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const QString name = context.isEmpty() ? it.key() : context + QLatin1Char('.') + it.key();
        if (!document->contains(it.key()))
            return QStringLiteral("unknown option \"%1\"").arg(name);
        const QJsonValue defaultValue = document->value(it.key());
        if (it.value().type() != defaultValue.type())
            return QStringLiteral("the option \"%1\" must be %2")
                .arg(name, jsonTypeName(defaultValue.type()));
        if (defaultValue.isObject() && !defaultValue.toObject().isEmpty()) {
            QJsonObject inner = defaultValue.toObject();
            const QString problem = mergeOptions(&inner, it.value().toObject(), name);
            if (!problem.isEmpty())
                return problem;
            document->insert(it.key(), inner);
        } else {
            document->insert(it.key(), it.value());
        }
    }
    return {};
}

QString readOptionsFile(const QString &fileName, QJsonObject *overrides)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the options file %1: %2")
            .arg(fileName, file.errorString());
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("the options file %1 is no valid JSON: %2 at offset %3")
            .arg(fileName, error.errorString())
            .arg(error.offset);
    if (!json.isObject())
        return QStringLiteral("the options file %1 must hold a JSON object").arg(fileName);
    *overrides = json.object();
    return {};
}

struct PrintJob
{
    QString outputFile;
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString optionsDocument;
};

/// The page size whose name (as the viewer's PDF options list it, in English) is \a name.
bool findPageSize(ReportOptionsViewModel &options, const QString &name, QStringList *known)
{
    const int count = options.pdfPageSizes().size();
    for (int index = 0; index < count; ++index) {
        options.setPdfPageSizeIdx(index);
        const QString key = QPageSize::key(options.pdfPageSize());
        *known << key;
        if (key.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

/// Everything the print needs, from the command line over the options view model's defaults.
QString printJobFrom(const QCommandLineParser &parser, PrintJob *job)
{
    ReportOptionsViewModel options;
    if (parser.isSet(pageSizeName)) {
        QStringList known;
        if (!findPageSize(options, parser.value(pageSizeName), &known))
            return QStringLiteral("unknown page size \"%1\" (known: %2)")
                .arg(parser.value(pageSizeName), known.join(QStringLiteral(", ")));
    }
    options.setPdfPageOrientationIdx(
        orientationNames().indexOf(parser.value(orientationName).toLower()));
    double fontSize = options.pdfPointSize();
    if (parser.isSet(fontSizeName))
        parseFontSize(parser.value(fontSizeName), &fontSize); // checked by validatePdf
    options.setPdfPointSize(fontSize);

    QJsonObject document = QJsonDocument::fromJson(options.options().toUtf8()).object();
    if (parser.isSet(optionsName)) {
        QJsonObject overrides;
        QString problem = readOptionsFile(parser.value(optionsName), &overrides);
        if (problem.isEmpty())
            problem = mergeOptions(&document, overrides, QString());
        if (!problem.isEmpty())
            return problem;
        // The command line's font size wins over the file's.
        if (parser.isSet(fontSizeName))
            document.insert(printFontSizeKey, fontSize);
        const double fileFontSize = document.value(printFontSizeKey).toDouble();
        if (!(fileFontSize >= minimumFontSize && fileFontSize <= maximumFontSize))
            return fontSizeProblem(QString::number(fileFontSize));
    }

    job->outputFile = QFileInfo(parser.value(outputName)).absoluteFilePath();
    job->pageSize = options.pdfPageSize();
    job->orientation = options.pdfPageOrientation();
    job->optionsDocument
        = QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
    return {};
}

// ---- the page ---------------------------------------------------------------------------------

/// Converts \a reportFile completely into a new pipe device that \a printer serves next.
bool convertIntoPipe(const QString &reportFile, PagePrinter &printer)
{
    auto *pipe = new ThreadPipeDevice; // the scheme handler deletes it with its request
    pipe->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    printer.setReportDevice(pipe);
    ConverterSession session;
    const bool converted = session.convert(reportFile, pipe);
    session.finish(); // the writer is done with the pipe only now
    pipe->finishWriting();
    return converted;
}

/// The texts of the page's error blocks, one block a paragraph.
QString pageErrors(PagePrinter &printer)
{
    return printer
        .runScript(QStringLiteral(
            "Array.from(document.querySelectorAll('.errorMessage'))"
            ".map(block => block.innerText.trim()).filter(text => text.length > 0).join('\\n\\n')"))
        .toString();
}

/// Applies the options as the report window does; a problem text, or nothing.
QString applyOptions(PagePrinter &printer, const QString &optionsDocument)
{
    bool ok = false;
    const QVariant result = printer.runScript(
        QStringLiteral(
            "(function() {"
            "  if (typeof applyOptions !== 'function') return 'the page script is missing';"
            "  try { applyOptions(%1); return ''; }"
            "  catch (error) { return 'the page script failed: ' + error; }"
            "})()")
            .arg(optionsDocument),
        &ok);
    if (!ok)
        return QStringLiteral("the report options could not be applied");
    return result.toString();
}

/// Waits for the first page of the measured values, which the page builds in a web worker
/// after loading, and for the label fitting that follows it two animation frames later. A page
/// whose worker does not answer is printed anyway: print shows the complete table, not the page
/// the worker builds.
void waitUntilPageSettled(PagePrinter &printer)
{
    if (!printer.waitForCondition(
            QStringLiteral("document.documentElement.style.cursor === 'default'"), 15000))
        qCInfo(lcCli) << "the measured values table did not report its first page";
    printer.runScript(QStringLiteral(
        "window.quillmereSettled = false;"
        "requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => {"
        "  window.quillmereSettled = true; })));"));
    if (!printer.waitForCondition(QStringLiteral("window.quillmereSettled === true"), 5000))
        qCInfo(lcCli) << "the page did not render further frames";
}

int runPdf(const QCommandLineParser &parser, const QString &reportFile)
{
    PrintJob job;
    const QString problem = printJobFrom(parser, &job);
    if (!problem.isEmpty())
        return usageProblem(problem);

    PagePrinter printer;
    if (!printer.isValid()) {
        reportProblem(
            QStringLiteral("the web view could not be created: %1").arg(printer.errorString()));
        return exitFailed;
    }
    const bool converted = convertIntoPipe(reportFile, printer);
    if (!printer.load(QUrl(QStringLiteral("report:///")))) {
        reportProblem(printer.renderProcessEnded()
                          ? QStringLiteral("the web engine ended before the page of %1 was shown")
                                .arg(reportFile)
                          : QStringLiteral("the page of %1 could not be shown").arg(reportFile));
        return exitFailed;
    }

    const QString errors = pageErrors(printer);
    if (!errors.isEmpty())
        QTextStream(stderr) << errors << '\n';
    if (!converted) {
        reportProblem(
            QStringLiteral("%1 could not be converted; no PDF file was written").arg(reportFile));
        return exitFailed;
    }

    const QString optionsProblem = applyOptions(printer, job.optionsDocument);
    if (!optionsProblem.isEmpty()) {
        reportProblem(optionsProblem);
        return exitFailed;
    }
    waitUntilPageSettled(printer);
    PdfFinishOptions finish
        = PdfFinishOptions::fromPageData(printer.runScript(PdfFinishOptions::pageDataScript()));
    finish.pageFooter = !parser.isSet(noPageFooterName);
    // The engine prints into a private folder; the finished file replaces the target at once.
    const QTemporaryDir printFolder;
    const QString printed = printFolder.filePath(QStringLiteral("printed.pdf"));
    if (!printFolder.isValid() || !printer.printToPdf(printed, job.pageSize, job.orientation)) {
        reportProblem(QStringLiteral("the PDF file %1 could not be written").arg(job.outputFile));
        return exitFailed;
    }
    QString finishProblem;
    if (!finishReportPdf(printed, finish, job.outputFile, &finishProblem)) {
        reportProblem(finishProblem);
        return exitFailed;
    }
    if (finish.incomplete) {
        reportProblem(QStringLiteral("%1 is incomplete; the PDF file %2 is marked so")
                          .arg(reportFile, job.outputFile));
        return exitFailed;
    }
    return exitOk;
}

} // namespace

Command pdfCommand()
{
    Command pdf;
    pdf.name = QStringLiteral("pdf");
    pdf.synopsis = QStringLiteral(
        "REPORT -o FILE [--page-size NAME] [--orientation "
        "portrait|landscape] [--font-size PT] [--options FILE.json] [--no-page-footer]");
    pdf.description = QStringLiteral("Print the report page of REPORT to a PDF file, as the "
                                     "report viewer does.");
    pdf.application = Command::Application::Gui;
    pdf.prepareApplication = PagePrinter::prepareApplication;
    pdf.options = {
        QCommandLineOption({outputName, QStringLiteral("output")},
                           QStringLiteral("The PDF file to write."), QStringLiteral("FILE")),
        QCommandLineOption(pageSizeName,
                           QStringLiteral("Paper size: A4 (default), Letter, Legal, A3, Ledger, "
                                          "A2, A1, A0 or A5."),
                           QStringLiteral("NAME")),
        QCommandLineOption(orientationName,
                           QStringLiteral("Paper orientation: portrait (default) or landscape."),
                           QStringLiteral("portrait|landscape"), QStringLiteral("portrait")),
        QCommandLineOption(fontSizeName,
                           QStringLiteral("Font size of the printed report in points (0.1 to "
                                          "100; default 10)."),
                           QStringLiteral("PT")),
        QCommandLineOption(optionsName,
                           QStringLiteral("A JSON object of report options (the keys of the "
                                          "page's options document) merged over the "
                                          "defaults."),
                           QStringLiteral("FILE.json")),
        QCommandLineOption(noPageFooterName,
                           QStringLiteral("Leave out the page numbers and the report's identity "
                                          "at the foot of each page.")),
    };
    pdf.validate = validatePdf;
    pdf.run = runPdf;
    return pdf;
}
