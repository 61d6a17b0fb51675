// The footer of each finished page, drawn with QPainter into pages of a PDF of their own that
// the finishing step lays over the printed pages.
#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QVector>

struct PdfStampPage
{
    QSizeF size; ///< in points, as the printed page's
    QString identity; ///< left: the report's identity line
    QString mark; ///< centre, emphasised: the "Incomplete report" mark
    QString pageNumber; ///< right: "Page X of Y"
};

/// One PDF page per entry of \a pages, empty but for its footer; empty on failure. \a language
/// picks the font's regional glyph forms (ja, zh, ko).
QByteArray drawPdfStampPages(const QVector<PdfStampPage> &pages, const QString &language);
