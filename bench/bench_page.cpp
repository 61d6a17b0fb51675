// Measures a report page in Qt WebEngine (offscreen) through the product's pipeline: the
// converter writes the window's live page into a ThreadPipeDevice that the "report" scheme
// handler serves together with the page's records, the page loads, the options document is
// applied with applyOptions, and the first page of measured values is built. Then the next and
// the last page, and both again while the converter writes a CSV export. Optionally prints the
// whole print page, measured values included, through the engine in a view of its own, closed
// afterwards: the engine-printed reference (the product draws the measured values itself;
// scripts/bench print measures that).
//
// Prints one "key value" line per figure (times in ms from the load request) for scripts/bench.
#include "corelibrary.h"
#include "reportconverter.h"
#include "reportoptionsviewmodel.h"
#include "reportschemehandler.h"
#include "threadpipedevice.h"

#include "testutils.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <tuple>

namespace {

qint64 statusField(const QString &pid, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QByteArray procText(const QString &pid, const QString &file)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid, file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Sum of the resident sizes (kB) of the web-engine helper processes below this process.
qint64 webEngineProcessesRssKilobytes(int *processCount, QList<qint64> *found = nullptr)
{
    // Parent of every process, from /proc/<pid>/stat (field 4, after the parenthesised name).
    QHash<qint64, qint64> parents;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        bool isPid = false;
        const qint64 id = pid.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QByteArray stat = procText(pid, QStringLiteral("stat"));
        const int close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        parents.insert(id, stat.mid(close + 2).split(' ').value(1).toLongLong());
    }
    const qint64 self = QCoreApplication::applicationPid();
    qint64 total = 0;
    *processCount = 0;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        qint64 ancestor = it.value();
        while (ancestor > 1 && ancestor != self)
            ancestor = parents.value(ancestor, 0);
        if (ancestor != self)
            continue;
        const QString pid = QString::number(it.key());
        if (!procText(pid, QStringLiteral("cmdline")).contains("QtWebEngineProcess"))
            continue;
        total += qMax<qint64>(0, statusField(pid, "VmRSS:"));
        ++*processCount;
        if (found)
            found->append(it.key());
    }
    return total;
}

/// Samples the web-engine processes' memory while the page works, keeps the peak, and ends the
/// run when they grow above a limit (a very large page could otherwise exhaust the machine).
class RendererWatch
{
public:
    explicit RendererWatch(qint64 limitKilobytes) : m_limit(limitKilobytes)
    {
        m_timer.setInterval(250);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sample(); });
        m_timer.start();
    }

    qint64 peakKilobytes() const { return m_peak; }

    void sample()
    {
        int processes = 0;
        QList<qint64> pids;
        const qint64 rss = webEngineProcessesRssKilobytes(&processes, &pids);
        m_peak = qMax(m_peak, rss);
        if (m_limit > 0 && rss > m_limit) {
            QTextStream(stdout) << "renderer_limit_exceeded_kb " << rss << '\n';
            QTextStream(stderr) << "bench_page: the web engine needs more than " << m_limit / 1024
                                << " MiB; stopped\n";
            // Only the helper processes of this run, by their ids.
            for (const qint64 pid : pids)
                ::kill(pid_t(pid), SIGKILL);
            std::_Exit(3);
        }
    }

private:
    QTimer m_timer;
    qint64 m_limit;
    qint64 m_peak = 0;
};

/// Ends the run when the page's render process dies (a page too large for the renderer).
class RendererEndWatch : public QObject
{
    Q_OBJECT

public:
    explicit RendererEndWatch(QObject *view)
    {
        const QMetaObject *meta = view->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal
                && method.name() == "renderProcessTerminated")
                connect(view, method, this,
                        metaObject()->method(metaObject()->indexOfSlot("terminated()")));
        }
    }

public slots:
    void terminated()
    {
        QTextStream(stdout) << "renderer_terminated 1\n";
        QTextStream(stderr) << "bench_page: the render process ended\n";
        std::_Exit(4);
    }
};

/// This process's peak resident size in kB (the converter's model and the record store).
qint64 ownPeakKilobytes()
{
    return statusField(QStringLiteral("self"), "VmHWM:");
}

QString milliseconds(qint64 nanoseconds)
{
    return QString::number(nanoseconds / 1e6, 'f', 1);
}

const QString pageUsableScript = QStringLiteral(R"(
    (function () {
        const display = document.querySelector("tbody.dataValuesDisplay");
        return !!display && display.rows.length > 0 && display.style.opacity === "1";
    })())");

const QString firstAnswerHookScript = QStringLiteral(R"(
    (function () {
        window.benchHookedAt = performance.now();
        if (window.worker)
            window.worker.addEventListener("message", event => {
                // Pages the worker built ahead are no answer.
                if (window.benchFirstAnswer === undefined && !event.data.pageAhead)
                    window.benchFirstAnswer = performance.now();
            });
        return true;
    })())");

const QString firstAnswerScript = QStringLiteral(R"(
    window.benchFirstAnswer === undefined ? -1 : window.benchFirstAnswer - window.benchHookedAt)");

/// Runs \a script (a page change) and waits until the page shows \a firstRowText's page: the
/// time in nanoseconds, or -1.
qint64 timePageChange(QQuickItem *view, const QString &script, int expectedPage, int timeout)
{
    QElapsedTimer clock;
    clock.start();
    TestUtils::runJavaScriptSync(view, script, timeout);
    const QString condition
        = QStringLiteral(
              "(function () { const current = document.querySelector('#nav .current');"
              " const display = document.querySelector('tbody.dataValuesDisplay');"
              " return !!current && current.textContent === '%1' && display.rows.length > 0"
              " && display.style.opacity === '1'; })()")
              .arg(expectedPage);
    // A page change takes milliseconds; one that has not happened in this time never will.
    const int limit = std::min(timeout, 30000);
    while (clock.elapsed() < limit) {
        if (TestUtils::runJavaScriptSync(view, condition, timeout).toBool())
            return clock.nsecsElapsed();
        QTest::qWait(1);
    }
    QTextStream(stderr) << "bench_page: page " << expectedPage << " not shown; now "
                        << TestUtils::runJavaScriptSync(
                               view,
                               QStringLiteral("(document.querySelector('#nav .current') || "
                                              "{}).textContent + ' opacity ' + "
                                              "document.querySelector('tbody.dataValuesDisplay')"
                                              ".style.opacity"),
                               timeout)
                               .toString()
                        << '\n';
    return -1;
}

QString msOrNa(qint64 nanoseconds)
{
    return nanoseconds < 0 ? QStringLiteral("n/a") : milliseconds(nanoseconds);
}

const QString shownRowsScript = QStringLiteral(R"(
    (function () {
        const display = document.querySelector("tbody.dataValuesDisplay");
        return display ? display.rows.length : -1;
    })())");

} // namespace

int main(int argc, char *argv[])
{
    QtWebEngine::initialize();
    QGuiApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QCoreApplication::setApplicationName(QStringLiteral("bench_page"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmarks a report page in the web engine."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("report"), QStringLiteral("The report file."), QStringLiteral("FILE")},
        {QStringLiteral("pdf"), QStringLiteral("Also print the page into FILE."),
         QStringLiteral("FILE")},
        {QStringLiteral("timeout"), QStringLiteral("Seconds to wait for each step."),
         QStringLiteral("S"), QStringLiteral("600")},
        {QStringLiteral("max-renderer-mb"),
         QStringLiteral("Stop when the web-engine processes use more memory (0: no limit)."),
         QStringLiteral("MB"), QStringLiteral("12288")},
    });
    parser.process(app);
    const QString reportFile = parser.value(QStringLiteral("report"));
    if (!QFileInfo(reportFile).isFile()) {
        QTextStream(stderr) << "bench_page: no report file\n";
        return 2;
    }
    const int timeout = parser.value(QStringLiteral("timeout")).toInt() * 1000;
    QTextStream out(stdout);

    korvane::CoreLibrary::initialize(QStringLiteral("app/bench_page"));
    ReportSchemeHandler::registerUrlScheme();
    int exitCode = 0;
    {
        TestUtils::WebEngineFixture fixture;
        if (!fixture.view()) {
            QTextStream(stderr) << "bench_page: the web view could not be created\n";
            return 1;
        }
        auto *handler = new ReportSchemeHandler(fixture.window());
        auto *profile = fixture.view()->property("profile").value<QQuickWebEngineProfile *>();
        profile->installUrlSchemeHandler(ReportSchemeHandler::schemeName(), handler);
        const RendererEndWatch endWatch(fixture.view());
        RendererWatch watch(parser.value(QStringLiteral("max-renderer-mb")).toLongLong() * 1024);
        ReportOptionsViewModel options;
        ReportConverter converter;
        converter.setPageMode(ReportConverter::PageMode::Live);
        qint64 rowCount = 0;
        QObject::connect(&converter, &ReportConverter::recordStoreReady, handler,
                         [handler, &rowCount](const quillmere::RecordStorePointer &store) {
                             rowCount = qint64(store->rowCount());
                             handler->setRecordSource(store->path(),
                                                      [store](long long start, int count) {
                                                          return store->pageJson(start, count);
                                                      });
                         });
        QElapsedTimer clock;
        qint64 convertedAt = -1;
        QObject::connect(&converter, &ReportConverter::processingComplete, &converter,
                         [&] { convertedAt = clock.nsecsElapsed(); });

        QSignalSpy loaded(fixture.view(), SIGNAL(loadFinished(bool)));
        clock.start();
        auto *device = new ThreadPipeDevice;
        handler->setReportDevice(device);
        device->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        QObject::connect(&converter, &ReportConverter::processingComplete, device,
                         &ThreadPipeDevice::finishWriting);
        converter.process(reportFile, device);
        fixture.view()->setProperty("url", QUrl(QStringLiteral("report:///")));
        if (!loaded.wait(timeout) || !loaded.last().at(0).toBool()) {
            QTextStream(stderr) << "bench_page: the page did not load\n";
            return 1;
        }
        const qint64 loadedAt = clock.nsecsElapsed();
        // Notes when the page's web worker first answers (the first page of measured values).
        TestUtils::runJavaScriptSync(fixture.view(), firstAnswerHookScript, timeout);
        const QVariant applied = TestUtils::runJavaScriptSync(
            fixture.view(), QStringLiteral("applyOptions(%1)").arg(options.options()), timeout);
        const qint64 appliedAt = clock.nsecsElapsed();
        if (!applied.isValid()) {
            QTextStream(stderr) << "bench_page: applyOptions did not return\n";
            return 1;
        }
        // Polled rather than awaited: runJavaScript cannot wait for the page's web worker.
        // The first answer also tells when the page's thread was free again after applyOptions.
        qint64 usableAt = -1;
        qint64 firstAnswerAt = -1;
        while (clock.nsecsElapsed() < qint64(timeout) * 1000000) {
            const bool usable
                = TestUtils::runJavaScriptSync(fixture.view(), pageUsableScript, timeout).toBool();
            if (firstAnswerAt < 0)
                firstAnswerAt = clock.nsecsElapsed();
            if (usable) {
                usableAt = clock.nsecsElapsed();
                break;
            }
            QTest::qWait(5);
        }
        const int shownRows
            = TestUtils::runJavaScriptSync(fixture.view(), shownRowsScript, timeout).toInt();
        const double firstAnswer
            = TestUtils::runJavaScriptSync(fixture.view(), firstAnswerScript, timeout).toDouble();
        int processes = 0;
        const qint64 rendererRss = webEngineProcessesRssKilobytes(&processes);
        watch.sample();

        out << "conversion_ms "
            << (convertedAt < 0 ? QStringLiteral("n/a") : milliseconds(convertedAt)) << '\n'
            << "load_ms " << milliseconds(loadedAt) << '\n'
            << "apply_ms " << milliseconds(appliedAt) << '\n'
            << "page_thread_free_ms " << milliseconds(firstAnswerAt) << '\n'
            << "worker_first_answer_ms "
            << (firstAnswer < 0 ? QStringLiteral("n/a")
                                : milliseconds(loadedAt + qint64(firstAnswer * 1e6)))
            << '\n'
            << "usable_ms " << (usableAt < 0 ? QStringLiteral("n/a") : milliseconds(usableAt))
            << '\n'
            << "shown_rows " << shownRows << '\n'
            << "renderer_rss_kb " << rendererRss << '\n'
            << "renderer_peak_rss_kb " << qMax(watch.peakKilobytes(), rendererRss) << '\n'
            << "renderer_processes " << processes << '\n'
            << "viewer_peak_rss_kb " << ownPeakKilobytes() << '\n';
        out.flush();
        if (usableAt < 0)
            exitCode = 1;

        // Paging: the next page, the last page, and both again while a CSV export keeps the
        // converter's thread busy (the records come from the scheme handler, not from it).
        const int lastPage = int((rowCount + 99) / 100);
        if (lastPage > 2) {
            const qint64 next = timePageChange(fixture.view(),
                                               QStringLiteral("updateDataTable(100)"), 2, timeout);
            const qint64 last = timePageChange(
                fixture.view(), QStringLiteral("updateDataTable(%1)").arg((lastPage - 1) * 100),
                lastPage, timeout);
            timePageChange(fixture.view(), QStringLiteral("updateDataTable(0)"), 1, timeout);
            const QString csv = QDir::temp().filePath(
                QStringLiteral("bench_page-%1.csv").arg(QCoreApplication::applicationPid()));
            QSignalSpy csvDone(&converter, &ReportConverter::csvExportComplete);
            converter.saveToCsv(csv, true, QStringLiteral(","), QStringLiteral("."), true);
            const qint64 nextDuringCsv = timePageChange(
                fixture.view(), QStringLiteral("updateDataTable(100)"), 2, timeout);
            const qint64 lastDuringCsv = timePageChange(
                fixture.view(), QStringLiteral("updateDataTable(%1)").arg((lastPage - 1) * 100),
                lastPage, timeout);
            const bool csvStillRunning = csvDone.isEmpty();
            if (csvDone.isEmpty())
                csvDone.wait(timeout);
            QFile::remove(csv);
            out << "next_page_ms " << msOrNa(next) << '\n'
                << "last_page_ms " << msOrNa(last) << '\n'
                << "next_page_during_csv_ms " << msOrNa(nextDuringCsv) << '\n'
                << "last_page_during_csv_ms " << msOrNa(lastDuringCsv) << '\n'
                << "csv_running_while_paging " << (csvStillRunning ? 1 : 0) << '\n'
                << "viewer_peak_rss_kb_after_csv " << ownPeakKilobytes() << '\n';
        }
        if (lastPage > 2) {
            // Inside the page: the worker's answer to a page request, without the harness.
            TestUtils::runJavaScriptSync(
                fixture.view(),
                QStringLiteral("window.benchAnswers = []; window.worker.addEventListener('message',"
                               " event => { if (!event.data.pageAhead)"
                               " window.benchAnswers.push(performance.now()); });"
                               " window.benchAsked = performance.now(); updateDataTable(200);"),
                timeout);
            timePageChange(fixture.view(), QString(), 3, timeout);
            out << "worker_page_answer_ms "
                << TestUtils::runJavaScriptSync(
                       fixture.view(), QStringLiteral("window.benchAnswers[0] - window.benchAsked"),
                       timeout)
                       .toDouble()
                << '\n';
            // And until the page is shown and no longer busy, timed in the page.
            for (const auto &[name, startRow, page] :
                 {std::make_tuple("next_page_in_page_ms", 300, 4),
                  std::make_tuple("last_page_in_page_ms", (lastPage - 1) * 100, lastPage)}) {
                TestUtils::runJavaScriptSync(
                    fixture.view(),
                    QStringLiteral("window.benchSetBusy = window.benchSetBusy || setBusy;"
                                   " window.benchDone = undefined;"
                                   " setBusy = busy => { window.benchSetBusy(busy); if (!busy)"
                                   " window.benchDone = performance.now(); };"
                                   " window.benchAsked = performance.now(); updateDataTable(%1);")
                        .arg(startRow),
                    timeout);
                timePageChange(fixture.view(), QString(), page, timeout);
                out << name << ' '
                    << TestUtils::runJavaScriptSync(
                           fixture.view(), QStringLiteral("window.benchDone - window.benchAsked"),
                           timeout)
                           .toDouble()
                    << '\n';
            }
        }
        out << "rows " << rowCount << '\n';
        out.flush();

        const QString pdf = parser.value(QStringLiteral("pdf"));
        if (!pdf.isEmpty()) {
            QFile::remove(pdf);
            int before = 0;
            const qint64 rendererBefore = webEngineProcessesRssKilobytes(&before);
            RendererWatch printWatch(0);
            QElapsedTimer printing;
            printing.start();
            bool finished = false;
            {
                // The print page with its engine-printed table, in a view and profile of its own.
                TestUtils::WebEngineFixture printFixture;
                auto *printProfile
                    = printFixture.view()->property("profile").value<QQuickWebEngineProfile *>();
                printProfile->installUrlSchemeHandler(ReportSchemeHandler::schemeName(), handler);
                ReportConverter printConverter;
                printConverter.setPageMode(ReportConverter::PageMode::Print);
                auto *buffer = new QBuffer;
                buffer->open(QIODevice::WriteOnly);
                QSignalSpy converted(&printConverter, &ReportConverter::processingComplete);
                printConverter.process(reportFile, buffer);
                converted.wait(timeout);
                buffer->close();
                buffer->open(QIODevice::ReadOnly);
                handler->setPrintDevice(QStringLiteral("/print/bench"), buffer);
                finished = TestUtils::loadSync(
                    printFixture.view(), QUrl(QStringLiteral("report:///print/bench")), timeout);
                TestUtils::runJavaScriptSync(
                    printFixture.view(), QStringLiteral("applyOptions(%1)").arg(options.options()),
                    timeout);
                QSignalSpy printed(printFixture.view(), SIGNAL(pdfPrintingFinished(QString, bool)));
                QMetaObject::invokeMethod(printFixture.view(), "printToPdf", Q_ARG(QString, pdf));
                finished = finished && printed.wait(timeout) && printed.last().at(1).toBool();
                printWatch.sample();
                delete printFixture.view();
                printProfile->removeUrlSchemeHandler(handler);
            }
            const qint64 printMs = printing.nsecsElapsed();
            // The print page's render process ends after its view has gone.
            qint64 rendererAfter = 0;
            QElapsedTimer settle;
            settle.start();
            do {
                QTest::qWait(200);
                int count = 0;
                rendererAfter = webEngineProcessesRssKilobytes(&count);
            } while (rendererAfter > rendererBefore * 12 / 10 && settle.elapsed() < 10000);
            out << "pdf_ms " << (finished ? milliseconds(printMs) : QStringLiteral("n/a")) << '\n'
                << "pdf_bytes " << QFileInfo(pdf).size() << '\n'
                << "renderer_peak_rss_kb_during_pdf " << printWatch.peakKilobytes() << '\n'
                << "renderer_rss_kb_before_pdf " << rendererBefore << '\n'
                << "renderer_rss_kb_after_pdf " << rendererAfter << '\n';
            if (!finished)
                exitCode = 1;
        }
    }
    korvane::CoreLibrary::deinitialize();
    return exitCode;
}

#include "bench_page.moc"
