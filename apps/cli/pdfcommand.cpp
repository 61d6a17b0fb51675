// The pdf subcommand of quillmere-report: converts a report into the pipe that the "report"
// scheme serves, shows the page in an offscreen web view, applies the report options as the
// report window does and prints the page to a PDF file.
//
// The conversion runs to its end, and its page stream is ended, before the page is loaded. A report
// that cannot be converted gives no PDF file (its error page would print almost blank: the error
// block is not printed) but the page's error text on stderr and exit code 1.
#include "pdfcommand.h"
#include "batch.h"
#include "clilogging.h"
#include "convertersession.h"
#include "drawnreportprint.h"
#include "pageprinter.h"
#include "pdffinisher.h"

#include "optionsdocument.h"
#include "printbudget.h"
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
#include <QTemporaryFile>
#include <QTextStream>
#include <QUrl>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The range of the font size editor in the viewer's PDF options.
constexpr double minimumFontSize = 0.1;
constexpr double maximumFontSize = 100.0;
constexpr qint64 maximumOptionsFileSize = 1024 * 1024;

const QString pageSizeName = QStringLiteral("page-size");
const QString orientationName = QStringLiteral("orientation");
const QString fontSizeName = QStringLiteral("font-size");
const QString optionsName = QStringLiteral("options");
const QString noPageFooterName = QStringLiteral("no-page-footer");
const QString printFontSizeKey = QStringLiteral("printFontSize");
const QString engineTableName = QStringLiteral("engine-measured-values");

const QStringList &orientationNames()
{
    // In the order of the options view model's orientation list.
    static const QStringList names = {QStringLiteral("portrait"), QStringLiteral("landscape")};
    return names;
}

int usageProblem(const QString &message)
{
    Batch::printLine(message);
    QTextStream(stderr) << "Run \"quillmere-report pdf --help\" for the options.\n";
    return Batch::exitUsage;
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
    if (parser.value(Batch::outputName()).isEmpty())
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
    if (parser.positionalArguments().size() > 1 && !parser.isSet(Batch::outputName()))
        return QStringLiteral("pdf of several reports needs an output folder (-o FOLDER)");
    // Checked before the web engine starts, which may not start at all.
    return Batch::sameFileProblem(parser.positionalArguments(), parser.value(Batch::outputName()));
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
    // Only a regular file of sensible size: a device would be read without end, a FIFO would
    // block. The file is checked once it is open, so that it cannot be swapped in between.
    const int descriptor
        = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return QStringLiteral("cannot read the options file %1: %2")
            .arg(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return QStringLiteral("cannot read the options file %1: %2")
            .arg(fileName, file.errorString());
    }
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return QStringLiteral("the options file %1 is not a regular file").arg(fileName);
    if (status.st_size > maximumOptionsFileSize)
        return QStringLiteral("the options file %1 is larger than %2 bytes")
            .arg(fileName)
            .arg(maximumOptionsFileSize);
    const QByteArray content = file.read(maximumOptionsFileSize + 1);
    if (content.size() > maximumOptionsFileSize)
        return QStringLiteral("the options file %1 is larger than %2 bytes")
            .arg(fileName)
            .arg(maximumOptionsFileSize);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(content, &error);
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
    /// The measured values printed by the web engine with the rest of the page, for comparison
    /// with the drawn ones.
    bool engineMeasuredValues = false;
    bool pageFooter = true;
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
        if (problem.isEmpty())
            problem = OptionsDocument::problemWithTexts(document);
        if (!problem.isEmpty())
            return problem;
        // The command line's font size wins over the file's.
        if (parser.isSet(fontSizeName))
            document.insert(printFontSizeKey, fontSize);
        const double fileFontSize = document.value(printFontSizeKey).toDouble();
        if (!(fileFontSize >= minimumFontSize && fileFontSize <= maximumFontSize))
            return fontSizeProblem(QString::number(fileFontSize));
    }

    job->engineMeasuredValues = parser.isSet(engineTableName);
    job->pageFooter = !parser.isSet(noPageFooterName);
    job->pageSize = options.pdfPageSize();
    job->orientation = options.pdfPageOrientation();
    job->optionsDocument
        = QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
    return {};
}

// ---- the page ---------------------------------------------------------------------------------

/// Converts \a reportFile completely into a new pipe device that \a printer serves next: the
/// page built for printing, with the print body and without the screen's worker and records;
/// its measured-values table without rows unless \a withRows (they are drawn apart from it).
/// \a verdict receives how the reader did, \a rows the number of measured rows.
bool convertIntoPipe(const QString &reportFile, bool withRows, PagePrinter &printer,
                     Batch::Progress &progress, Batch::Outcome *verdict, qint64 *rows)
{
    auto *pipe = new ThreadPipeDevice; // the scheme handler deletes it with its request
    pipe->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    printer.setReportDevice(pipe);
    ConverterSession session;
    session.converter().setPageMode(withRows ? ReportConverter::PageMode::Print
                                             : ReportConverter::PageMode::PrintFrame);
    *rows = 0;
    QObject::connect(&session.converter(), &ReportConverter::recordStoreReady,
                     [rows](const quillmere::RecordStorePointer &store) {
                         if (store)
                             *rows = qint64(store->rowCount());
                     });
    progress.setSession(&session);
    const bool converted = session.convert(reportFile, pipe);
    progress.setSession(nullptr);
    *verdict = converted ? Batch::judgeRead(reportFile, session)
                         : Batch::readFailure(reportFile, session);
    session.finish();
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

/// Prints the engine's parts of the shown page into \a folder, then leaves the page, so that the
/// renderer's memory is given back before the measured values are drawn and everything is
/// joined into \a pdfFile. A problem text, or nothing.
QString printDrawn(PagePrinter &printer, const PrintJob &job, const QString &reportFile,
                   const QString &folder, const QString &pdfFile)
{
    quillmere::DrawnReportPlan plan;
    QString error;
    if (!quillmere::planDrawnReport(job.optionsDocument, folder, &plan, &error))
        return error;
    for (const quillmere::EnginePart &part : qAsConst(plan.engineParts)) {
        bool ok = false;
        printer.runScript(part.script, &ok);
        if (ok)
            waitUntilPageSettled(printer);
        if (!ok || !printer.printToPdf(part.pdfFile, job.pageSize, job.orientation))
            return QStringLiteral("the PDF file could not be written");
    }
    printer.load(QUrl(QStringLiteral("about:blank")));
    const quillmere::DrawnReportJob drawn {reportFile, job.optionsDocument, QPageSize(job.pageSize),
                                           job.orientation, pdfFile};
    return quillmere::completeDrawnReport(drawn, plan, &error) ? QString() : error;
}

Batch::Outcome failure(const QString &problem)
{
    Batch::Outcome outcome;
    outcome.ok = false;
    outcome.problem = problem;
    return outcome;
}

/// Converts \a reportFile, shows its page and prints it into job.outputFile; \a printed tells
/// whether that file was written (also for a report that was read only in part).
Batch::Outcome printReport(PagePrinter &printer, const PrintJob &job, const QString &reportFile,
                           Batch::Progress &progress, bool *printed)
{
    *printed = false;
    const QString name = Batch::name(reportFile);
    Batch::Outcome verdict;
    qint64 rows = 0;
    const bool converted
        = convertIntoPipe(reportFile, job.engineMeasuredValues, printer, progress, &verdict, &rows);
    // Refused before the page is loaded: printing more than the memory allows would end with
    // the renderer killed, or with the machine out of memory. Drawn rows cost the engine
    // nothing.
    const PrintBudget::Table table
        = job.engineMeasuredValues ? PrintBudget::Table::EnginePrinted : PrintBudget::Table::Drawn;
    if (converted && !PrintBudget::fits(rows, table, PrintBudget::availableMemory())) {
        if (table == PrintBudget::Table::Drawn)
            return failure(
                QStringLiteral("%1: too little memory is available to print the report here")
                    .arg(name));
        return failure(QStringLiteral("%1: the report has %2 rows, too many to print here; export "
                                      "the measured values as CSV")
                           .arg(name)
                           .arg(rows));
    }
    progress.setPhase(Batch::Progress::Phase::Printing);
    if (!printer.load(QUrl(QStringLiteral("report:///")))) {
        return failure(
            printer.renderProcessEnded()
                ? QStringLiteral("the web engine ended before the page of %1 was shown").arg(name)
                : QStringLiteral("the page of %1 could not be shown").arg(name));
    }

    const QString errors = pageErrors(printer);
    if (!errors.isEmpty() && !converted)
        verdict.notes << errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!converted) {
        verdict.ok = false;
        verdict.problem += QStringLiteral("; no PDF file was written");
        return verdict;
    }

    const QString optionsProblem = applyOptions(printer, job.optionsDocument);
    if (!optionsProblem.isEmpty())
        return failure(optionsProblem);
    waitUntilPageSettled(printer);
    PdfFinishOptions finish
        = PdfFinishOptions::fromPageData(printer.runScript(PdfFinishOptions::pageDataScript()));
    finish.pageFooter = job.pageFooter;
    // The engine prints into a private folder; the finishing step writes job.outputFile.
    const QTemporaryDir printFolder;
    if (!printFolder.isValid())
        return failure(QStringLiteral("%1: no temporary folder for printing: %2")
                           .arg(name, printFolder.errorString()));
    const QString enginePdf = printFolder.filePath(QStringLiteral("printed.pdf"));
    if (!job.engineMeasuredValues) {
        const QString problem = printDrawn(printer, job, reportFile, printFolder.path(), enginePdf);
        if (!problem.isEmpty())
            return failure(QStringLiteral("%1: %2").arg(name, problem));
    } else if (!printer.printToPdf(enginePdf, job.pageSize, job.orientation)) {
        return failure(QStringLiteral("%1: the PDF file could not be written").arg(name));
    }
    QString finishProblem;
    if (!finishReportPdf(enginePdf, finish, job.outputFile, &finishProblem))
        return failure(QStringLiteral("%1: %2").arg(name, finishProblem));
    *printed = true;
    return verdict;
}

/// A temporary file next to \a target that is renamed into place once it is complete.
class PendingFile
{
public:
    explicit PendingFile(const QString &target) : m_target(QFileInfo(target).absoluteFilePath())
    {
        const QFileInfo info(m_target);
        m_file.setFileTemplate(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                               + QStringLiteral(".XXXXXX"));
        m_open = m_file.open();
        m_file.close();
    }

    bool isOpen() const { return m_open; }
    QString path() const { return m_file.fileName(); }
    QString errorString() const { return m_file.errorString(); }

    /// Gives the file the mode of the file it replaces (a new file's mode when there is none)
    /// and moves it over the target.
    bool commit()
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode_t mode = 0666 & ~mask;
        struct stat existing
        {
        };
        if (::stat(QFile::encodeName(m_target).constData(), &existing) == 0)
            mode = existing.st_mode & 07777;
        const QByteArray from = QFile::encodeName(path());
        if (::chmod(from.constData(), mode) != 0
            || ::rename(from.constData(), QFile::encodeName(m_target).constData()) != 0)
            return false;
        m_file.setAutoRemove(false);
        return true;
    }

private:
    QString m_target;
    QTemporaryFile m_file;
    bool m_open = false;
};

int runPdf(const QCommandLineParser &parser, const QStringList &reports)
{
    PrintJob job;
    const QString problem = printJobFrom(parser, &job);
    if (!problem.isEmpty())
        return usageProblem(problem);

    QString planProblem;
    const QVector<Batch::Plan> plans
        = Batch::plan(reports, parser.value(Batch::outputName()), QStringLiteral(".pdf"),
                      Batch::OutputKind::File, &planProblem);
    if (!planProblem.isEmpty()) {
        Batch::printLine(planProblem);
        return Batch::exitFailed;
    }

    // One web engine for the whole run.
    PagePrinter printer;
    if (!printer.isValid()) {
        Batch::printLine(
            QStringLiteral("the web view could not be created: %1").arg(printer.errorString()));
        return Batch::exitFailed;
    }
    // Every page needs the one web view, so the reports are printed one after the other.
    return Batch::run(plans, 1, parser, [&](const Batch::Plan &plan, Batch::Progress &progress) {
        PendingFile output(plan.output);
        if (!output.isOpen())
            return failure(QStringLiteral("%1: cannot write %2: %3")
                               .arg(Batch::name(plan.report), plan.output, output.errorString()));
        PrintJob one = job;
        one.outputFile = output.path();
        bool printed = false;
        Batch::Outcome outcome = printReport(printer, one, plan.report, progress, &printed);
        if (printed && !output.commit()) {
            outcome.ok = false;
            outcome.problem = QStringLiteral("%1: the PDF file %2 could not be written: %3")
                                  .arg(Batch::name(plan.report), plan.output,
                                       QString::fromLocal8Bit(std::strerror(errno)));
        }
        return outcome;
    });
}

} // namespace

QString pdfSettingsProblem(const QCommandLineParser &parser, QString *optionsDocument)
{
    PrintJob job;
    const QString problem = printJobFrom(parser, &job);
    if (problem.isEmpty())
        *optionsDocument = job.optionsDocument;
    return problem;
}

Command pdfCommand()
{
    Command pdf;
    pdf.name = QStringLiteral("pdf");
    pdf.synopsis = QStringLiteral("REPORT... -o FILE|FOLDER [--page-size NAME] [--orientation "
                                  "portrait|landscape] [--font-size PT] [--options FILE.json] "
                                  "[--no-page-footer] [--engine-measured-values]");
    pdf.description = QStringLiteral("Print the report page of REPORT to a PDF file, as the "
                                     "report viewer does.");
    pdf.application = Command::Application::Gui;
    pdf.prepareApplication = PagePrinter::prepareApplication;
    pdf.options = QList<QCommandLineOption> {
        Batch::outputOption(QStringLiteral("FILE|FOLDER"),
                            QStringLiteral("The PDF file to write (the folder for several "
                                           "reports: FOLDER/<name>.pdf).")),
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
        QCommandLineOption(engineTableName,
                           QStringLiteral("For comparison only: print the measured values table "
                                          "with the web engine, as the rest of the page, instead "
                                          "of drawing it (slow, and refused for reports too "
                                          "large for the memory).")),
        QCommandLineOption(noPageFooterName,
                           QStringLiteral("Leave out the page numbers and the report's identity "
                                          "at the foot of each page.")),
    } + Batch::quietOption();
    pdf.validate = validatePdf;
    pdf.run = runPdf;
    return pdf;
}
