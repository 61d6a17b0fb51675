// Helpers of the tests that drive ReportConverter::Handler on the test thread (each request is
// answered before the handler's slot returns, so a spy set up before the call sees the answer)
// and write report files into temporary folders.
#pragma once

#include "reportconverterhandler.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>

#include <utility>

namespace ConverterSupport {

/// How a request was answered: how often its completion signal came, and its first result.
struct RequestResult
{
    int signalCount = 0;
    bool result = false;

    /// Answered exactly once, and with success.
    bool succeeded() const { return signalCount == 1 && result; }
};

/// Runs \a request and records how \a handler answered it with \a signal.
template<typename Signal, typename Request>
RequestResult spyRequest(ReportConverter::Handler &handler, Signal signal, Request &&request)
{
    QSignalSpy spy(&handler, signal);
    std::forward<Request>(request)();
    RequestResult result;
    result.signalCount = spy.count();
    if (!spy.isEmpty())
        result.result = spy.at(0).at(0).toBool();
    return result;
}

/// A conversion into memory: the page written and how processingComplete answered.
struct Conversion : RequestResult
{
    QString page;
};

/// Converts the report file \a path with \a handler into a memory buffer.
inline Conversion convert(ReportConverter::Handler &handler, const QString &path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Conversion conversion;
    static_cast<RequestResult &>(conversion)
        = spyRequest(handler, &ReportConverter::Handler::processingComplete,
                     [&] { handler.onProcessRequest(path, &buffer); });
    conversion.page = QString::fromUtf8(buffer.data());
    return conversion;
}

/// The whole page that \a handler writes for the report file \a path.
inline QString pageOf(ReportConverter::Handler &handler, const QString &path)
{
    return convert(handler, path).page;
}

/// Writes \a xml into the file \a name of \a dir and returns its path; empty when that failed.
inline QString writeReport(const QTemporaryDir &dir, const QByteArray &xml,
                           const QString &name = QStringLiteral("report.kvxml"))
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(xml);
    return path;
}

} // namespace ConverterSupport
