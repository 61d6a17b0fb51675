// Drives a ReportConverter from a command-line program: each call sends one request to the
// converter's worker thread and waits in a local event loop for its result signal.
#pragma once

#include "nulldevice.h"
#include "reportconverter.h"

#include <QString>

#include <functional>
#include <memory>

class ConverterSession
{
public:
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
    /// Whether the file last converted was a report at all (and not XML of another kind).
    bool isReport() const { return m_converter->isReport(); }

    bool saveCsv(const QString &fileName, bool quoteStrings, const QString &separator,
                 const QString &decimalPoint, bool includeSettings);
    bool exportImages(const QString &baseName, const QString &folder);
    Diagrams recreateDiagrams(int deviceId, const QString &voltageQuantity,
                              const QString &pdQuantity);

    ReportConverter::DeviceList devices() const;

    /// Waits until the worker has returned from its last request and ends the worker thread.
    /// The converter's writer may still flush into the output device after it has reported the
    /// result, so an output device must not be closed before this returns.
    void finish();

private:
    bool waitForResult(void (ReportConverter::*resultSignal)(bool),
                       const std::function<void()> &request);

    NullDevice m_nullDevice; // declared first: outlives the converter that writes into it
    std::unique_ptr<ReportConverter> m_converter;
};
