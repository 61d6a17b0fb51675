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
#include <memory>
#include <vector>

namespace quillmere {

namespace {

// Joins PDF files into one and inserts the pages of one file into another. Both operations first
// refuse an output that is also an input, then probe that the inputs open, and then let qpdf parse
// them. The pages gather in one QPDF object, that of the first part or of the target, which
// writeDocument sends through a DevicePipeline into a QSaveFile, so the output path changes only
// on commit. Failures come back as false or -1 with a text in the optional error message; the
// helpers let qpdf's exceptions pass up to the function that called them.
void setError(QString *errorMessage, const QString &text)
{
    if (errorMessage)
        *errorMessage = text;
}

// Opens the file just to learn whether that works, so that the message can carry Qt's own reason.
// Nothing is said about the content: a file that opens but is no PDF fails later, as an exception
// from qpdf.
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
    // The null next pipeline makes this the end of qpdf's chain. The device is borrowed: it must
    // be open for writing and outlive the pipeline.
    explicit DevicePipeline(QIODevice *device)
        : Pipeline("output device", nullptr), m_device(device)
    { }
    void write(unsigned char const *data, size_t length) override
    {
        // A short write counts as a failure, and from then on data is dropped so that nothing
        // lands behind a gap. qpdf is not told and runs to its end, so the caller has to ask
        // failed() afterwards.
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

// Throws when the file cannot be parsed, so calls belong inside a try block. Suppressing warnings
// keeps qpdf from printing them to the error stream.
void open(QPDF &pdf, const QString &file)
{
    pdf.setSuppressWarnings(true);
    pdf.processFile(QFile::encodeName(file).constData());
}

bool isOneOf(const QString &output, const QStringList &inputs, QString *errorMessage)
{
    // Absolute paths are compared, so a relative and an absolute spelling of one path match. The
    // check matters because qpdf still reads page content from the inputs while the output is
    // being written.
    const QString absolute = QFileInfo(output).absoluteFilePath();
    for (const QString &input : inputs) {
        if (absolute == QFileInfo(input).absoluteFilePath()) {
            setError(
                errorMessage,
                QStringLiteral("Cannot write \"%1\": it is one of the files read").arg(output));
            return true;
        }
    }
    return false;
}

/// Writes \a pdf to \a outputPdf beside it and renames it over the output once complete, with
/// the permissions a new file gets (or those of the file it replaces).
bool writeDocument(QPDF &pdf, const QString &outputPdf, QString *errorMessage)
{
    // Leaving before commit(), by a return or by an exception from qpdf, discards the temporary
    // file and leaves an existing output as it was.
    QSaveFile file(outputPdf);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(errorMessage,
                 QStringLiteral("Cannot write \"%1\": %2").arg(outputPdf, file.errorString()));
        return false;
    }
    DevicePipeline pipeline(&file);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    writer.setStreamDataMode(qpdf_s_compress);
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
    // The order counts: after a short write the second operand is not evaluated, so a truncated
    // file is not committed over the output.
    if (pipeline.failed() || !file.commit()) {
        setError(errorMessage,
                 QStringLiteral("Cannot write \"%1\": %2").arg(outputPdf, file.errorString()));
        return false;
    }
    return true;
}

/// A small invisible link annotation at the top left of \a page.
void addMarker(QPDF &pdf, QPDFPageObjectHelper &page, const QString &uri)
{
    const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
    // The rectangle is one unit wide and high and ends one unit below the top edge. For a media
    // box from (0, 0) to (595, 842), top is 841 and the rectangle runs from (0, 840) to (1, 841).
    const double top = box.ury - 1;
    QPDFObjectHandle action = QPDFObjectHandle::newDictionary();
    action.replaceKey("/S", QPDFObjectHandle::newName("/URI"));
    action.replaceKey("/URI", QPDFObjectHandle::newString(uri.toUtf8().toStdString()));
    QPDFObjectHandle annotation = QPDFObjectHandle::newDictionary();
    annotation.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
    annotation.replaceKey("/Subtype", QPDFObjectHandle::newName("/Link"));
    annotation.replaceKey("/Rect",
                          QPDFObjectHandle::newFromRectangle(
                              QPDFObjectHandle::Rectangle(box.llx, top - 1, box.llx + 1, top)));
    // A border of width zero keeps viewers from drawing the default frame around the link.
    annotation.replaceKey("/Border", QPDFObjectHandle::parse("[0 0 0]"));
    annotation.replaceKey("/A", action);
    QPDFObjectHandle pageObject = page.getObjectHandle();
    QPDFObjectHandle annotations = pageObject.getKey("/Annots");
    // Links already on the page stay, because an existing array is extended rather than replaced.
    if (!annotations.isArray()) {
        annotations = QPDFObjectHandle::newArray();
        pageObject.replaceKey("/Annots", annotations);
    }
    // The annotation becomes an indirect object of pdf, so pdf has to be the document that owns
    // the page.
    annotations.appendItem(pdf.makeIndirectObject(annotation));
}

} // namespace

bool joinPdfFiles(const QStringList &parts, const QVector<PdfPageMarker> &markers,
                  const QString &outputPdf, QString *errorMessage)
{
    if (parts.isEmpty()) {
        setError(errorMessage, QStringLiteral("Cannot write \"%1\": no pages").arg(outputPdf));
        return false;
    }
    if (isOneOf(outputPdf, parts, errorMessage))
        return false;
    for (const QString &part : parts) {
        if (!readable(part, errorMessage))
            return false;
    }
    // Names the file being worked on for the message in the catch block, and so has to move on
    // before the step that may throw.
    QString current = parts.front();
    try {
        // The first part takes the pages of the others, which must stay open until written.
        std::vector<std::unique_ptr<QPDF>> documents;
        for (const QString &part : parts) {
            current = part;
            documents.push_back(std::make_unique<QPDF>());
            open(*documents.back(), part);
        }
        current = parts.front();
        QPDFPageDocumentHelper joined(*documents.front());
        for (std::size_t i = 1; i < documents.size(); ++i) {
            current = parts.at(int(i));
            for (const QPDFPageObjectHelper &page :
                 QPDFPageDocumentHelper(*documents[i]).getAllPages())
                joined.addPage(page, false);
        }
        current = outputPdf;
        std::vector<QPDFPageObjectHelper> pages = joined.getAllPages();
        for (const PdfPageMarker &marker : markers) {
            // Indexes count through the joined document: with parts of 3 and 2 pages, index 3 is
            // the first page of the second part. A marker outside the range is skipped without an
            // error.
            if (marker.pageIndex >= 0 && std::size_t(marker.pageIndex) < pages.size())
                addMarker(*documents.front(), pages[std::size_t(marker.pageIndex)], marker.uri);
        }
        return writeDocument(*documents.front(), outputPdf, errorMessage);
    } catch (const std::exception &e) {
        setError(errorMessage,
                 QStringLiteral("Cannot join the PDF file \"%1\": %2")
                     .arg(current, QString::fromLocal8Bit(e.what())));
    }
    return false;
}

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
    if (isOneOf(outputPdf, {targetPdf, insertedPdf}, errorMessage))
        return false;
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
        // Taken once, before anything is inserted, so position keeps referring to the target's
        // original pages.
        const std::vector<QPDFPageObjectHelper> pages = targetPages.getAllPages();
        if (position < 0 || position > int(pages.size()))
            position = int(pages.size());
        const std::vector<QPDFPageObjectHelper> newPages
            = QPDFPageDocumentHelper(inserted).getAllPages();
        // Foreign pages are copied into the target with everything they use.
        for (const QPDFPageObjectHelper &page : newPages) {
            // The new pages go before the same original page one after the other and so keep their
            // order: X and Y at position 1 of A, B give A, X, B and then A, X, Y, B.
            if (position < int(pages.size()))
                targetPages.addPageAt(page, true, pages[std::size_t(position)]);
            else
                targetPages.addPage(page, false);
        }

        current = outputPdf;
        return writeDocument(target, outputPdf, errorMessage);
    } catch (const std::exception &e) {
        setError(errorMessage,
                 QStringLiteral("Cannot splice the PDF file \"%1\": %2")
                     .arg(current, QString::fromLocal8Bit(e.what())));
    }
    return false;
}

} // namespace quillmere
