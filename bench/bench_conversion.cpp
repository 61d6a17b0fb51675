// Measures the conversion of a large generated report: throughput, peak memory, the size of the
// stored measured values and the time until the first bytes of the page are out.
#include "corelibrary.h"
#include "reportconverter.h"
#include "reportconverterhandler.h"
#include "reportgenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <atomic>

namespace {

/// Discards what is written, counting the bytes and noting when the first ones arrived.
class FirstWriteTimerDevice : public QIODevice
{
public:
    explicit FirstWriteTimerDevice(const QElapsedTimer &clock) : m_clock(clock)
    {
        open(QIODevice::WriteOnly);
    }

    qint64 firstWriteNanoseconds() const { return m_firstWrite.load(); }
    qint64 bytes() const { return m_bytes.load(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        qint64 unset = -1;
        if (length > 0)
            m_firstWrite.compare_exchange_strong(unset, m_clock.nsecsElapsed());
        m_bytes += length;
        return length;
    }

private:
    const QElapsedTimer &m_clock;
    std::atomic<qint64> m_firstWrite {-1};
    std::atomic<qint64> m_bytes {0};
};

class NullDevice : public QIODevice
{
public:
    NullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override { return length; }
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

double megabytes(qint64 bytes)
{
    return double(bytes) / 1e6;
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
    });
    parser.process(app);
    korvane::CoreLibrary::initialize(QStringLiteral("app/bench_conversion"));
    QTextStream out(stdout);

    QTemporaryDir folder;
    QString reportFile = parser.value(QStringLiteral("report"));
    if (reportFile.isEmpty()) {
        ReportGeneratorOptions options;
        options.channels = qMax(1, parser.value(QStringLiteral("channels")).toInt());
        options.screenshots = 8;
        const double size = parser.value(QStringLiteral("size")).toDouble();
        options.rows = ReportGenerator::rowsForTargetSize(options, qint64(qMax(0.1, size) * 1e6));
        reportFile = folder.filePath(QStringLiteral("bench-report.kvxml"));
        QFile file(reportFile);
        if (!file.open(QIODevice::WriteOnly)) {
            out << "cannot write " << reportFile << '\n';
            return 1;
        }
        QElapsedTimer generation;
        generation.start();
        ReportGenerator(options).write(&file);
        file.close();
        out << "generated report:        " << options.channels << " channels, " << options.rows
            << " rows, " << QString::number(megabytes(QFileInfo(reportFile).size()), 'f', 1)
            << " MB in " << QString::number(generation.elapsed() / 1000.0, 'f', 2) << " s\n";
    }
    const qint64 reportBytes = QFileInfo(reportFile).size();
    out << "peak RSS before:         " << peakResidentKilobytes() << " kB\n";
    out.flush();

    // The converter front with its worker thread, as the viewer and the command line use it.
    {
        ReportConverter converter;
        QElapsedTimer clock;
        FirstWriteTimerDevice page(clock);
        QEventLoop loop;
        bool result = false;
        QObject::connect(&converter, &ReportConverter::processingComplete, &loop, [&](bool status) {
            result = status;
            loop.quit();
        });
        clock.start();
        converter.process(reportFile, &page);
        loop.exec();
        const double seconds = clock.nsecsElapsed() / 1e9;
        out << "conversion result:       " << (result ? "true" : "false") << '\n'
            << "conversion time:         " << QString::number(seconds, 'f', 3) << " s\n"
            << "conversion throughput:   "
            << QString::number(megabytes(reportBytes) / seconds, 'f', 1) << " MB/s (input)\n"
            << "page size:               " << QString::number(megabytes(page.bytes()), 'f', 1)
            << " MB\n"
            << "time to first bytes:     "
            << QString::number(page.firstWriteNanoseconds() / 1e6, 'f', 2) << " ms\n"
            << "peak RSS after front:    " << peakResidentKilobytes() << " kB\n";
        out.flush();
    }

    // The worker class on its own, to look at the model it keeps.
    {
        ReportConverter::Handler handler;
        NullDevice page;
        QElapsedTimer clock;
        clock.start();
        handler.onProcessRequest(reportFile, &page);
        const double seconds = clock.nsecsElapsed() / 1e9;
        const quillmere::MeasuredValues &values = handler.measuredValues();
        const std::size_t count = values.valueCount();
        const std::size_t bytes = values.estimatedBytes();
        out << "handler conversion time: " << QString::number(seconds, 'f', 3) << " s\n"
            << "stored rows:             " << values.rowCount() << '\n'
            << "stored values:           " << count << '\n'
            << "stored values size:      " << QString::number(megabytes(qint64(bytes)), 'f', 1)
            << " MB\n"
            << "bytes per stored value:  "
            << (count ? QString::number(double(bytes) / double(count), 'f', 2)
                      : QStringLiteral("n/a"))
            << '\n'
            << "peak RSS after handler:  " << peakResidentKilobytes() << " kB\n";
    }
    korvane::CoreLibrary::deinitialize();
    return 0;
}
