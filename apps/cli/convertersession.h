// Drives a ReportConverter from a command-line program: each call sends one request to the
// converter's worker thread and waits in a local event loop for its result signal.
#pragma once

#include "nulldevice.h"
#include "reportconverter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ConverterSession
{
public:
    /// How the last conversion read its report.
    struct ReadOutcome
    {
        /// The reader reached the end of the document.
        bool complete = false;
        /// The reader's problem lines, as plain text.
        QStringList problems;
        qint64 rows = 0;
    };

    struct Diagrams
    {
        QString timeDiagram;
        QString qvDiagram;
    };

    ConverterSession();
    ~ConverterSession();

    /// Converts \a reportFile into \a output; the result of processingComplete.
    bool convert(const QString &reportFile, QIODevice *output);
    /// Converts \a reportFile and throws the page away; for the exports that follow.
    bool load(const QString &reportFile) { return convert(reportFile, &m_nullDevice); }
    /// Reads \a reportFile into the report model without composing the page (CSV export).
    bool loadModel(const QString &reportFile) { return convert(reportFile, nullptr); }
    /// Whether the file last converted was a report at all (and not XML of another kind).
    bool isReport() const { return m_converter->isReport(); }

    bool saveCsv(const QString &fileName, const CsvExportOptions &options);
    bool exportImages(const QString &baseName, const QString &folder);
    Diagrams recreateDiagrams(int deviceId, const QString &voltageQuantity,
                              const QString &pdQuantity);

    ReportConverter::DeviceList devices() const;
    /// The converter, for settings and signals beyond the calls above.
    ReportConverter &converter() const { return *m_converter; }
    ReadOutcome readOutcome() const;
    /// The share of its file the running conversion has read; from any thread until finish().
    double readFraction() const { return m_converter ? m_converter->readFraction() : 0.0; }

    /// Waits until the worker has returned from its last request and ends the worker thread.
    /// The page stream is ended before the result is reported, so the output is complete once
    /// convert() returns; this only lets the worker finish the request before the session ends.
    void finish();

private:
    bool waitForResult(void (ReportConverter::*resultSignal)(bool),
                       const std::function<void()> &request);

    NullDevice m_nullDevice; // declared first: outlives the converter that writes into it
    std::unique_ptr<ReportConverter> m_converter;
};
