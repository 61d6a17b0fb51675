// Measures the conversion of a report through the converter front: time to the first bytes and
// to the end of the General Information table in the output device, the longest stall of the
// owner's (user-interface) thread, and the size of the stored measured values.
//
// Prints one "key value" line per figure so that scripts/bench can read them; a report is
// generated when none is given.
#include "corelibrary.h"
#include "nulldevice.h"
#include "reportconverter.h"
#include "reportconverterhandler.h"
#include "reportgenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <atomic>

namespace {

/// Discards what is written, noting when the first bytes arrived and when the end of the General
/// Information table had arrived.
class TimingDevice : public QIODevice
{
public:
    explicit TimingDevice(const QElapsedTimer &clock) : m_clock(clock)
    {
        open(QIODevice::WriteOnly);
    }

    qint64 firstWriteNanoseconds() const { return m_firstWrite.load(); }
    qint64 headDataNanoseconds() const { return m_headDataEnd.load(); }
    qint64 bytes() const { return m_bytes.load(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (length <= 0)
            return length;
        const qint64 now = m_clock.nsecsElapsed();
        qint64 unset = -1;
        m_firstWrite.compare_exchange_strong(unset, now);
        m_bytes += length;
        if (m_headDataEnd.load() < 0)
            scanForHeadDataEnd(QByteArray::fromRawData(data, int(length)), now);
        return length;
    }

private:
    // The table starts with id="headData" and is the first table that ends after it. A short
    // tail of the previous write is kept so that markers split between writes are found.
    void scanForHeadDataEnd(const QByteArray &chunk, qint64 now)
    {
        const QByteArray text = m_tail + chunk;
        int from = 0;
        if (!m_inHeadData) {
            const int start = text.indexOf("id=\"headData\"");
            if (start < 0) {
                m_tail = text.right(32);
                return;
            }
            m_inHeadData = true;
            from = start;
        }
        if (text.indexOf("</table>", from) >= 0) {
            m_headDataEnd = now;
            m_tail.clear();
            return;
        }
        m_tail = text.right(32);
    }

    const QElapsedTimer &m_clock;
    std::atomic<qint64> m_firstWrite {-1};
    std::atomic<qint64> m_headDataEnd {-1};
    std::atomic<qint64> m_bytes {0};
    QByteArray m_tail;
    bool m_inHeadData = false;
};

/// Records the longest gap between the ticks of a 5 ms timer on the current thread.
class Heartbeat
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_clock.start();
        m_last = 0;
        m_maxGap = 0;
        m_ticks = 0;
        m_timer.start();
    }
    void stop()
    {
        tick();
        m_timer.stop();
    }
    double maxGapMilliseconds() const { return m_maxGap / 1e6; }
    int ticks() const { return m_ticks; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_maxGap = qMax(m_maxGap, now - m_last);
        m_last = now;
        ++m_ticks;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_maxGap = 0;
    int m_ticks = 0;
};

/// Peak resident set size of this process in kB (VmHWM), or -1.
qint64 peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // Files under /proc report a size of 0, so the file is read as a whole.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString generateReport(const QTemporaryDir &folder, int channels, double megabytes,
                       QTextStream &out)
{
    ReportGeneratorOptions options;
    options.channels = qMax(1, channels);
    options.screenshots = 8;
    options.rows = ReportGenerator::rowsForTargetSize(options, qint64(qMax(0.1, megabytes) * 1e6));
    const QString reportFile = folder.filePath(QStringLiteral("bench-report.kvxml"));
    QFile file(reportFile);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    ReportGenerator(options).write(&file);
    out << "generated_rows " << options.rows << '\n';
    return reportFile;
}

/// The front with its worker thread, as the viewer uses it, with a heartbeat on this thread.
void measureFront(const QString &reportFile, QTextStream &out)
{
    ReportConverter converter;
    QElapsedTimer clock;
    TimingDevice page(clock);
    Heartbeat heartbeat;
    QEventLoop loop;
    bool result = false;
    QObject::connect(&converter, &ReportConverter::processingComplete, &loop, [&](bool status) {
        result = status;
        loop.quit();
    });
    heartbeat.start();
    clock.start();
    converter.process(reportFile, &page);
    loop.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    heartbeat.stop();
    const qint64 reportBytes = QFileInfo(reportFile).size();
    out << "front_result " << (result ? 1 : 0) << '\n'
        << "front_seconds " << fixed(seconds, 4) << '\n'
        << "front_input_mb_per_s " << fixed(reportBytes / 1e6 / seconds, 1) << '\n'
        << "page_bytes " << page.bytes() << '\n'
        << "first_bytes_ms " << fixed(page.firstWriteNanoseconds() / 1e6, 2) << '\n'
        << "head_data_ms "
        << (page.headDataNanoseconds() < 0 ? QStringLiteral("n/a")
                                           : fixed(page.headDataNanoseconds() / 1e6, 2))
        << '\n'
        << "ui_max_gap_ms " << fixed(heartbeat.maxGapMilliseconds(), 2) << '\n'
        << "ui_ticks " << heartbeat.ticks() << '\n';
    out.flush();
}

/// The worker class on its own, to look at the model it keeps.
void measureModel(const QString &reportFile, QTextStream &out)
{
    const qint64 rssBefore = peakResidentKilobytes();
    ReportConverter::Handler handler;
    NullDevice page;
    QElapsedTimer clock;
    clock.start();
    handler.onProcessRequest(reportFile, &page);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const quillmere::MeasuredValues &values = handler.measuredValues();
    const std::size_t count = values.valueCount();
    const std::size_t bytes = values.estimatedBytes();
    out << "handler_seconds " << fixed(seconds, 4) << '\n'
        << "stored_rows " << values.rowCount() << '\n'
        << "stored_values " << count << '\n'
        << "stored_values_bytes " << bytes << '\n'
        << "bytes_per_value "
        << (count ? fixed(double(bytes) / double(count), 2) : QStringLiteral("n/a")) << '\n'
        << "peak_rss_kb_before_handler " << rssBefore << '\n'
        << "peak_rss_kb_after_handler " << peakResidentKilobytes() << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_conversion"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmarks the report conversion."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("size"), QStringLiteral("Size of the generated report in MB."),
         QStringLiteral("MB"), QStringLiteral("100")},
        {QStringLiteral("channels"), QStringLiteral("Channels of the generated report."),
         QStringLiteral("N"), QStringLiteral("4")},
        {QStringLiteral("report"),
         QStringLiteral("Measure this report file instead of generating one."),
         QStringLiteral("FILE")},
        {QStringLiteral("front-only"), QStringLiteral("Skip the model measurement.")},
        {QStringLiteral("model-only"), QStringLiteral("Skip the front measurement.")},
    });
    parser.process(app);
    korvane::CoreLibrary::initialize(QStringLiteral("app/bench_conversion"));
    QTextStream out(stdout);

    QTemporaryDir folder;
    QString reportFile = parser.value(QStringLiteral("report"));
    if (reportFile.isEmpty()) {
        reportFile = generateReport(folder, parser.value(QStringLiteral("channels")).toInt(),
                                    parser.value(QStringLiteral("size")).toDouble(), out);
        if (reportFile.isEmpty()) {
            QTextStream(stderr) << "cannot write the report\n";
            return 1;
        }
    }
    out << "report_bytes " << QFileInfo(reportFile).size() << '\n';
    out.flush();

    if (!parser.isSet(QStringLiteral("model-only")))
        measureFront(reportFile, out);
    if (!parser.isSet(QStringLiteral("front-only")))
        measureModel(reportFile, out);
    korvane::CoreLibrary::deinitialize();
    return 0;
}
