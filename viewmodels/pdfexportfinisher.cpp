#include "pdfexportfinisher.h"
#include "viewmodellogging.h"

#include "pdffinisher.h"

#include <QFile>
#include <QtConcurrent>

PdfExportFinisher::PdfExportFinisher(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<QString>::finished, this, [this] {
        const QString error = m_watcher.result();
        QFile::remove(printFileName());
        if (!error.isEmpty())
            qCWarning(lcViewModel) << "PDF export failed:" << error;
        emit finished(error.isEmpty(), error);
    });
}

PdfExportFinisher::~PdfExportFinisher()
{
    // The worker reads the printed file in the temporary folder: it ends first.
    m_watcher.waitForFinished();
}

QString PdfExportFinisher::printFileName()
{
    if (!m_printFolder || !m_printFolder->isValid())
        m_printFolder = std::make_unique<QTemporaryDir>();
    return m_printFolder->filePath(QStringLiteral("printed.pdf"));
}

void PdfExportFinisher::finish(const QVariant &pageData, bool pageFooter, const QString &target)
{
    if (m_watcher.isRunning()) {
        emit finished(false, QStringLiteral("a PDF export is already running"));
        return;
    }
    PdfFinishOptions options = PdfFinishOptions::fromPageData(pageData);
    options.pageFooter = pageFooter;
    const QString printed = printFileName();
    m_watcher.setFuture(QtConcurrent::run([printed, options, target] {
        QString error;
        if (!finishReportPdf(printed, options, target, &error) && error.isEmpty())
            error = QStringLiteral("the PDF file %1 could not be written").arg(target);
        return error;
    }));
}
