// Turns the PDF the web engine printed into the document handed to a customer: a footer with
// the page number and the report's identity on every page, the document information, an
// outline of the report's sections, and a file written in one piece with the user's file mode.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

/// What the finished PDF says about its report. The texts are shown as given (already
/// formatted and translated); empty ones are left out.
struct PdfFinishOptions
{
    /// "Page X of Y" and the identity line on every page.
    bool pageFooter = true;
    /// The reader stopped before the end of the report file: every page's footer says so, with
    /// or without pageFooter.
    bool incomplete = false;

    QString title; ///< the report's title, e.g. "PD Measurement Report"
    QString orderNumber;
    QString specimen;
    QString testDate;
    QString operatorName; ///< the document's author
    QString language; ///< the page's language tag (BCP 47), written as the document's /Lang

    /// The script that collects these fields from the report page (a JavaScript expression
    /// whose value is an object); pass its result to fromPageData.
    static QString pageDataScript();
    /// The fields from the result of pageDataScript; anything missing stays empty.
    static PdfFinishOptions fromPageData(const QVariant &data);
};

/// A section of the report found in the printed pages.
struct PdfSection
{
    QString id; ///< the table's id: headData, configuration, data, screenshots, assessment
    QString title; ///< the heading as printed
    int pageIndex = -1; ///< zero-based index of the page where the heading stands
    double top = 0; ///< the heading's top edge in PDF user space on that page
};

/// Writes \a target from the pages of \a sourcePdfs, in order (usually the one PDF the web
/// engine printed). The file is written to a temporary file in the target's folder and renamed
/// into place, so that an existing file is replaced only by a complete one. Returns false with
/// a message naming the file and the cause in \a error; the target is then left as it was.
bool finishReportPdf(const QStringList &sourcePdfs, const PdfFinishOptions &options,
                     const QString &target, QString *error);

/// The single-source form of finishReportPdf.
bool finishReportPdf(const QString &enginePdf, const PdfFinishOptions &options,
                     const QString &target, QString *error);

/// The sections whose print markers \a pdfFile holds, in page order (for tests and tools).
QVector<PdfSection> readPdfSectionMarkers(const QString &pdfFile, QString *error);

/// The identity line of the footer ("Order No. ... · ..."), empty when there is nothing to say.
QString pdfIdentityLine(const PdfFinishOptions &options);
