#include "pdfstamp.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace {

// The printed page keeps 12 mm free at its foot (print style sheet); the footer sits in it.
constexpr double footerHeight = 12.0 / 25.4 * 72.0;
constexpr double sideMargin = 12.0 / 25.4 * 72.0;
constexpr double fontSize = 7.5;
constexpr double gap = 12.0;

QFont footerFont(const QString &language)
{
    QStringList families = {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
    // The CJK family of the page's language first, so that shared code points take the
    // glyph forms the reader expects.
    if (language.startsWith(QLatin1String("ja")))
        families.prepend(QStringLiteral("Noto Sans CJK JP"));
    else if (language.startsWith(QLatin1String("zh")))
        families.prepend(QStringLiteral("Noto Sans CJK SC"));
    else if (language.startsWith(QLatin1String("ko")))
        families.prepend(QStringLiteral("Noto Sans CJK KR"));
    else
        families.append(QStringLiteral("Noto Sans CJK JP"));
    QFont font(families.first());
    font.setFamilies(families);
    font.setPointSizeF(fontSize);
    return font;
}

/// Whether \a text in \a font on \a device wraps into at most two lines of \a width. Lines are
/// counted rather than measured: a line of mixed scripts is taller than the font's own line.
bool fitsTwoLines(const QString &text, const QFont &font, QPaintDevice *device, double width)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    bool withinWidth = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        withinWidth = withinWidth && line.naturalTextWidth() <= width + 0.5;
        ++lines;
    }
    layout.endLayout();
    return lines <= 2 && withinWidth;
}

/// \a identity shortened with an ellipsis until it fits two lines of \a width.
QString fitIdentity(const QString &identity, double width, const QFont &font, QPaintDevice *device)
{
    const auto fits = [&](const QString &text) { return fitsTwoLines(text, font, device, width); };
    if (fits(identity))
        return identity;
    // The longest prefix that fits, found by halving.
    int low = 0;
    int high = identity.size();
    while (low + 1 < high) {
        const int middle = (low + high) / 2;
        if (fits(identity.left(middle) + QChar(0x2026)))
            low = middle;
        else
            high = middle;
    }
    return identity.left(low).trimmed() + QChar(0x2026);
}

/// Draws the footer of \a page; \a fitted keeps the fitted identity per width.
void drawFooter(QPainter &painter, const PdfStampPage &page, const QFont &font,
                QHash<int, QString> *fitted)
{
    const QRectF area(sideMargin, page.size.height() - footerHeight,
                      page.size.width() - 2 * sideMargin, footerHeight);
    QFont bold = font;
    bold.setBold(true);
    // Measured on the PDF itself: its resolution is not the screen's.
    QPaintDevice *device = painter.device();
    const QFontMetricsF metrics(font, device);
    const QFontMetricsF boldMetrics(bold, device);

    const double numberWidth = metrics.horizontalAdvance(page.pageNumber);
    const double markWidth = boldMetrics.horizontalAdvance(page.mark);
    const Qt::Alignment vertical = Qt::AlignVCenter;

    painter.setPen(QColor(0x3c, 0x45, 0x50));
    painter.setFont(font);
    painter.drawText(area, Qt::AlignRight | vertical, page.pageNumber);

    double left = area.left();
    if (!page.mark.isEmpty()) {
        painter.setFont(bold);
        painter.setPen(QColor(0xa0, 0x10, 0x10));
        painter.drawText(QRectF(left, area.top(), markWidth + 1, area.height()),
                         Qt::AlignLeft | vertical, page.mark);
        left += markWidth + gap;
    }
    const double identityWidth = area.right() - numberWidth - gap - left;
    if (!page.identity.isEmpty() && identityWidth > 0) {
        painter.setFont(font);
        painter.setPen(QColor(0x3c, 0x45, 0x50));
        // Two lines fit the foot of the page; a longer identity is cut at the end of the second.
        const QRectF box(left, area.top(), identityWidth, area.height());
        QString &text = (*fitted)[qRound(identityWidth * 10)];
        if (text.isEmpty())
            text = fitIdentity(page.identity, identityWidth, font, device);
        painter.drawText(box, Qt::AlignLeft | vertical | Qt::TextWordWrap, text);
    }
}

} // namespace

QByteArray drawPdfStampPages(const QVector<PdfStampPage> &pages, const QString &language)
{
    if (pages.isEmpty())
        return {};
    QByteArray result;
    QBuffer buffer(&result);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // One device unit is one point, as in the printed pages.
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        writer.setPageSize(
            QPageSize(pages.first().size, QPageSize::Point, QString(), QPageSize::ExactMatch));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        const QFont font = footerFont(language);
        QHash<int, QString> fitted;
        for (int index = 0; index < pages.size(); ++index) {
            if (index > 0) {
                writer.setPageSize(QPageSize(pages.at(index).size, QPageSize::Point, QString(),
                                             QPageSize::ExactMatch));
                writer.newPage();
            }
            drawFooter(painter, pages.at(index), font, &fitted);
        }
        painter.end();
    }
    return result;
}
