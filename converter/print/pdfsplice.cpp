// Page splicing with libqpdf. qpdf reports failures as exceptions; they end here.
#include "pdfsplice.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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

        // Written beside the output and renamed over it once complete.
        QTemporaryFile part(output + QStringLiteral(".XXXXXX.part"));
        if (!part.open()) {
            setError(errorMessage,
                     QStringLiteral("Cannot write \"%1\": %2").arg(outputPdf, part.errorString()));
            return false;
        }
        part.close();
        current = outputPdf;
        QPDFWriter writer(target, QFile::encodeName(part.fileName()).constData());
        writer.setStreamDataMode(qpdf_s_compress);
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
        if (QFile::exists(output) && !QFile::remove(output)) {
            setError(errorMessage, QStringLiteral("Cannot replace \"%1\"").arg(outputPdf));
            return false;
        }
        if (!QFile::rename(part.fileName(), output)) {
            setError(errorMessage, QStringLiteral("Cannot write \"%1\"").arg(outputPdf));
            return false;
        }
        part.setAutoRemove(false);
        return true;
    } catch (const std::exception &e) {
        setError(errorMessage,
                 QStringLiteral("Cannot splice the PDF file \"%1\": %2")
                     .arg(current, QString::fromLocal8Bit(e.what())));
    }
    return false;
}

} // namespace quillmere
