// Puts the pages of one PDF file into another at a page position.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace quillmere {

/// Writes \a outputPdf: the pages of \a targetPdf with all pages of \a insertedPdf placed
/// before the page at zero-based index \a position (the page count of \a targetPdf, or -1,
/// appends them). The output may not be one of the inputs; it is written only when everything
/// succeeded. On failure returns false and sets \a errorMessage (naming the file and the cause).
bool insertPdfPages(const QString &targetPdf, const QString &insertedPdf, int position,
                    const QString &outputPdf, QString *errorMessage);

/// A link whose target names a place in the document (a section's start, say) put on a page of
/// a joined PDF, at the page's top left.
struct PdfPageMarker
{
    int pageIndex = 0; ///< zero-based, in the joined document
    QString uri;
};

/// Writes \a outputPdf: the pages of \a parts one after the other, with \a markers added. The
/// output may not be one of the parts; it is written only when everything succeeded. On failure
/// returns false and sets \a errorMessage (naming the file and the cause).
bool joinPdfFiles(const QStringList &parts, const QVector<PdfPageMarker> &markers,
                  const QString &outputPdf, QString *errorMessage);

/// The page count of \a pdf, or -1 when it cannot be read (\a errorMessage says why).
int pdfPageCount(const QString &pdf, QString *errorMessage);

} // namespace quillmere
