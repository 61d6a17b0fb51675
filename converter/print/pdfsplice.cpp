// Page splicing with libqpdf. qpdf reports failures as exceptions; they end here.
#include "pdfsplice.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <vector>

namespace quillmere {

namespace {

void setError(QString *errorMessage, const QString &text)
{
    if (errorMessage)
        *errorMessage = text;
}

bool readable(const QString &file, QString *errorMessage)
{
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        setError(errorMessage,
                 QStringLiteral("Cannot read \"%1\": %2").arg(file, probe.errorString()));
        return false;
    }
    return true;
}

/// Hands qpdf's output to a Qt device.
class DevicePipeline : public Pipeline
{
public:
    explicit DevicePipeline(QIODevice *device)
        : Pipeline("output device", nullptr), m_device(device)
    { }
    void write(unsigned char const *data, size_t length) override
    {
        if (!m_failed
            && m_device->write(reinterpret_cast<const char *>(data), qint64(length))
                != qint64(length))
            m_failed = true;
    }
    void finish() override { }
    bool failed() const { return m_failed; }

private:
    QIODevice *m_device;
    bool m_failed = false;
};

void open(QPDF &pdf, const QString &file)
{
    pdf.setSuppressWarnings(true);
    pdf.processFile(QFile::encodeName(file).constData());
}

} // namespace

int pdfPageCount(const QString &pdf, QString *errorMessage)
{
    if (!readable(pdf, errorMessage))
        return -1;
    try {
        QPDF document;
        open(document, pdf);
        return int(QPDFPageDocumentHelper(document).getAllPages().size());
    } catch (const std::exception &e) {
        setError(errorMessage,
                 QStringLiteral("Cannot read the PDF file \"%1\": %2")
                     .arg(pdf, QString::fromLocal8Bit(e.what())));
    }
    return -1;
}

bool insertPdfPages(const QString &targetPdf, const QString &insertedPdf, int position,
                    const QString &outputPdf, QString *errorMessage)
{
    const QString output = QFileInfo(outputPdf).absoluteFilePath();
    if (output == QFileInfo(targetPdf).absoluteFilePath()
        || output == QFileInfo(insertedPdf).absoluteFilePath()) {
        setError(errorMessage,
                 QStringLiteral("Cannot write \"%1\": it is one of the files read").arg(outputPdf));
        return false;
    }
    if (!readable(targetPdf, errorMessage) || !readable(insertedPdf, errorMessage))
        return false;

    QString current = targetPdf;
    try {
        QPDF target;
        open(target, targetPdf);
        current = insertedPdf;
        QPDF inserted;
        open(inserted, insertedPdf);
        current = targetPdf;

        QPDFPageDocumentHelper targetPages(target);
        const std::vector<QPDFPageObjectHelper> pages = targetPages.getAllPages();
        if (position < 0 || position > int(pages.size()))
            position = int(pages.size());
        const std::vector<QPDFPageObjectHelper> newPages
            = QPDFPageDocumentHelper(inserted).getAllPages();
        // Foreign pages are copied into the target with everything they use.
        for (const QPDFPageObjectHelper &page : newPages) {
            if (position < int(pages.size()))
                targetPages.addPageAt(page, true, pages[std::size_t(position)]);
            else
                targetPages.addPage(page, false);
        }

        // Written beside the output and renamed over it once complete, with the permissions a
        // new file gets (or those of the file it replaces).
        QSaveFile file(outputPdf);
        if (!file.open(QIODevice::WriteOnly)) {
            setError(errorMessage,
                     QStringLiteral("Cannot write \"%1\": %2").arg(outputPdf, file.errorString()));
            return false;
        }
        current = outputPdf;
        DevicePipeline pipeline(&file);
        QPDFWriter writer(target);
        writer.setOutputPipeline(&pipeline);
        writer.setStreamDataMode(qpdf_s_compress);
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
        if (pipeline.failed() || !file.commit()) {
            setError(errorMessage,
                     QStringLiteral("Cannot write \"%1\": %2").arg(outputPdf, file.errorString()));
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        setError(errorMessage,
                 QStringLiteral("Cannot splice the PDF file \"%1\": %2")
                     .arg(current, QString::fromLocal8Bit(e.what())));
    }
    return false;
}

} // namespace quillmere
