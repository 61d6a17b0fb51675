// The screenshots table: the stored images grouped by moment and view, one column per channel.
#include "pagewriter.h"
#include "reportformatting.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Ties a view's name in the report to its place among the views of a moment and to its heading.
// The label is stored untranslated; viewLabel translates it.
struct ViewType
{
    const char *type;
    int sortKey;
    const char *label;
};

// The views of one moment are listed in this order.
const ViewType viewTypes[] = {
    {"systemOverview", 1, QT_TRANSLATE_NOOP("ReportConverter", "System Overview")},
    {"tpard", 2, QT_TRANSLATE_NOOP("ReportConverter", "3PARD Diagram")},
    {"prpd", 3, QT_TRANSLATE_NOOP("ReportConverter", "PRPD")},
    {"H(Q)", 4, QT_TRANSLATE_NOOP("ReportConverter", "H(Q) Diagram")},
    {"ellipse", 5, QT_TRANSLATE_NOOP("ReportConverter", "Ellipse View")},
    {"meters", 6, QT_TRANSLATE_NOOP("ReportConverter", "Meters")},
    {"meter", 6, QT_TRANSLATE_NOOP("ReportConverter", "Meters")},
    {"tfreq", 7, QT_TRANSLATE_NOOP("ReportConverter", "3FREQ Diagram")},
    {"Q(V)", 8, QT_TRANSLATE_NOOP("ReportConverter", "Q(V) Diagram")},
    {"scope", 9, QT_TRANSLATE_NOOP("ReportConverter", "PD Scope")},
    {"fft", 10, QT_TRANSLATE_NOOP("ReportConverter", "FFT of PD Scope")},
    {"trend", 11, QT_TRANSLATE_NOOP("ReportConverter", "Trend Plot")},
    {"pdLocalization", 12, QT_TRANSLATE_NOOP("ReportConverter", "PD Localization Diagram")},
    {"dc", 13, QT_TRANSLATE_NOOP("ReportConverter", "PD/DC Diagram")},
    {"dcCount", 14, QT_TRANSLATE_NOOP("ReportConverter", "PD/DC Counter Diagram")},
};

// Both lie above the largest key in the table, 14: a view without a name follows the known ones,
// and unknown views come last. A new entry in the table has to stay below 15 to keep that order.
constexpr int emptyViewSortKey = 15;
constexpr int unknownViewSortKey = 1000;

// The comparison is exact, including case. The pointer leads into the constant table and stays
// valid; an unknown name gives null, which both callers check.
const ViewType *findViewType(const QString &type)
{
    for (const ViewType &view : viewTypes) {
        if (type == QLatin1String(view.type))
            return &view;
    }
    return nullptr;
}

int viewSortKey(const QString &type)
{
    if (type.isEmpty())
        return emptyViewSortKey;
    const ViewType *view = findViewType(type);
    return view ? view->sortKey : unknownViewSortKey;
}

// An unknown view is still shown, under its own name, so its images are not lost. That name comes
// from the report and is therefore escaped, unlike the labels of the table. A view without a name
// gets an empty heading.
QString viewLabel(const QString &type)
{
    if (type.isEmpty())
        return QString();
    if (const ViewType *view = findViewType(type))
        return QCoreApplication::translate("ReportConverter", view->label);
    return QCoreApplication::translate("ReportConverter", "Unknown View \"%1\"")
        .arg(type.toHtmlEscaped());
}

// Writes the image as a PNG data URL, Base64-encoded in pieces so that a large image never
// exists a second time as one Base64 text. Pieces are whole multiples of three bytes, so their
// encodings join without padding in between.
void writeImage(QTextStream &out, const QByteArray &bytes)
{
    // 49152 bytes, which become exactly 65536 Base64 characters. Another size must also be
    // divisible by three, or padding would appear in the middle of the data.
    constexpr int pieceSize = 3 * 16384;
    out << QLatin1String("<img src=\"data:image/png;base64,");
    for (int offset = 0; offset < bytes.size(); offset += pieceSize) {
        // The piece refers to the image's bytes without copying them, so it must not outlive them.
        // An image of 100000 bytes is written as 49152, 49152 and 1696 bytes, and only the last
        // piece ends in padding.
        const QByteArray piece = QByteArray::fromRawData(
            bytes.constData() + offset, std::min(pieceSize, bytes.size() - offset));
        out << QLatin1String(piece.toBase64());
    }
    out << QLatin1String("\"/>");
}

std::vector<QString> sortedViewTypes(const QHash<QString, QHash<int, QByteArray>> &views)
{
    std::vector<QString> types;
    types.reserve(std::size_t(views.size()));
    for (auto it = views.cbegin(); it != views.cend(); ++it)
        types.push_back(it.key());
    // Views with the same key ("meter", "meters") are ordered by name so that the page does not
    // depend on the hash order.
    std::sort(types.begin(), types.end(), [](const QString &a, const QString &b) {
        // Unknown views share one key as well and are likewise sorted by name. The views "fft",
        // "abc", "prpd" and an unnamed one come out as "prpd", "fft", the unnamed one and "abc",
        // with keys 3, 10, 15 and 1000.
        const int ka = viewSortKey(a);
        const int kb = viewSortKey(b);
        return ka != kb ? ka < kb : a < b;
    });
    return types;
}

} // namespace

namespace quillmere {

// Writes a heading row and an image row for each view of each moment. Without screenshots it
// writes nothing at all, and writeTableOfContents leaves out the entry by the same test.
void PageWriter::writeScreenshotsTable()
{
    if (m_model.screenshots.empty())
        return;
    QTextStream &out = *m_out;
    // Four columns per channel, as in writeTableStart, without the time column: 12 for three
    // channels.
    const QString allColumns = QString::number(4 * int(m_model.devices.size()));

    writeTableStart(QLatin1String("screenshots"),
                    QCoreApplication::translate("ReportConverter", "Screenshots"), QLatin1String(),
                    QLatin1String());
    writeChannelHeaders(QLatin1String("fixedWidth2 screenshotHeader absAnchor twoEm"),
                        QLatin1String("topRight serialNumber"));
    out << QLatin1String("</tr></thead>\n");

    for (const auto &[time, views] : m_model.screenshots) {
        const QString timeText = durationText(time);
        for (const QString &type : sortedViewTypes(views)) {
            // The empty cell at the end fills the time column of the image row. That row stays
            // open until its images have been written.
            out << QStringLiteral("<tbody><tr><th class=\"interlopedMinorHeader timeHeader\"><div "
                                  "class=\"hoverable\">+&#xA0;%1</div></th><th "
                                  "class=\"interlopedMinorHeader\" colspan=\"%2\"><div "
                                  "class=\"hoverable\">%3</div></th></tr></tbody><tbody><tr><td/>")
                       .arg(timeText, allColumns, viewLabel(type));
            // value returns a temporary hash; binding it to a const reference keeps it alive for
            // the rest of the loop body, so the iterators below remain valid.
            const QHash<int, QByteArray> &images = views.value(type);
            const auto systemImage = images.constFind(-1);
            // An image stored under -1 takes the full width only if it is the view's sole image.
            // As soon as there are others, the row is filled channel by channel.
            if (images.size() == 1 && systemImage != images.cend()) {
                out << QStringLiteral("<td colspan=\"%1\">").arg(allColumns);
                writeImage(out, systemImage.value());
                out << QLatin1String("</td>");
            } else {
                for (const auto &[id, device] : m_model.devices) {
                    Q_UNUSED(device);
                    const auto image = images.constFind(id);
                    if (image == images.cend()) {
                        // A channel without an image still gets its four columns, or the images
                        // after it would move under the wrong header.
                        out << QStringLiteral("<td deviceId=\"%1\" colspan=\"4\"/>").arg(id);
                    } else {
                        out << QStringLiteral("<td deviceId=\"%1\" colspan=\"4\">").arg(id);
                        writeImage(out, image.value());
                        out << QLatin1String("</td>");
                    }
                }
            }
            out << QLatin1String("</tr></tbody>\n");
        }
    }
    out << QLatin1String("</table>\n");
    out.flush();
}

} // namespace quillmere
