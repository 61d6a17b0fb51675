/*
 * Rewrites the destination side of a ToUnicode map so that radical code points become unified
 * ideographs, and leaves the source codes alone. The text goes through two passes, first the
 * bfchar blocks and then the bfrange blocks of the first pass's result. Each pass cuts out the
 * blocks, matches their entries by regular expression and sends the destinations through one
 * shared conversion. A single flag gathers whether anything was replaced; if it stays false, the
 * input is returned byte for byte.
 */
#include "tounicoderepair.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>

namespace {

// The two radical blocks are adjacent, so one range test covers both. Unassigned codes inside it
// pass too, and ideographOf then returns them unchanged.
bool isRadical(uint code)
{
    return code >= 0x2e80 && code <= 0x2fdf;
}

/// The unified ideograph of a radical, or the code itself.
uint ideographOf(uint code)
{
    if (!isRadical(code))
        return code;
    // Radicals of the supplement that stand for whole (mostly simplified) characters; they
    // have no compatibility decomposition (after Unicode's EquivalentUnifiedIdeograph.txt).
    static const QHash<uint, uint> supplement = {
        {0x2ea0, 0x6c11}, {0x2ec4, 0x897f}, {0x2ec5, 0x89c1}, {0x2ec8, 0x8ba0}, {0x2ecb, 0x8f66},
        {0x2ed2, 0x9578}, {0x2ed3, 0x957f}, {0x2ed4, 0x95e8}, {0x2edb, 0x98ce}, {0x2edc, 0x98de},
        {0x2edd, 0x98df}, {0x2ee0, 0x9963}, {0x2ee2, 0x9a6c}, {0x2ee3, 0x9aa8}, {0x2ee4, 0x9b3c},
        {0x2ee5, 0x9c7c}, {0x2ee6, 0x9e1f}, {0x2ee7, 0x5364}, {0x2ee8, 0x9ea6}, {0x2ee9, 0x9ec4},
        {0x2eea, 0x9efe}, {0x2eeb, 0x6589}, {0x2eec, 0x9f50}, {0x2eed, 0x6b6f}, {0x2eee, 0x9f7f},
        {0x2eef, 0x7adc}, {0x2ef0, 0x9f99}, {0x2ef2, 0x4e80}, {0x2ed1, 0x9577}, {0x2ed8, 0x9752},
        {0x2ed9, 0x97e6}, {0x2eda, 0x9875}, {0x2edf, 0x98e0}, {0x2ec9, 0x8d1d}, {0x2ed0, 0x9485},
        {0x2ec2, 0x8864}, {0x2ec1, 0x864e}, {0x2eaf, 0x7cf9}, {0x2eb0, 0x7e9f}, {0x2ea8, 0x72ad},
        {0x2ea6, 0x4e2c}, {0x2e9e, 0x6b7a}, {0x2e9b, 0x65e1}, {0x2e99, 0x6535}, {0x2e98, 0x624c},
        {0x2e96, 0x5fc4}, {0x2e94, 0x5f51}, {0x2e93, 0x5e7a}, {0x2e92, 0x5df3}, {0x2e90, 0x5c22},
        {0x2e8f, 0x5c23}, {0x2e8a, 0x535c}, {0x2e89, 0x5202}, {0x2e85, 0x4ebb}, {0x2e86, 0x5182},
    };
    // The table goes first because normalization leaves these codes as they are.
    const auto found = supplement.constFind(code);
    if (found != supplement.constEnd())
        return found.value();
    // Compatibility normalization handles the Kangxi radicals, for example U+2F08 becomes U+4EBA.
    // A result that is not exactly one UTF-16 unit is refused, since the caller replaces one unit
    // by one.
    const QString normalized = QString(QChar(code)).normalized(QString::NormalizationForm_KC);
    return normalized.size() == 1 ? normalized.at(0).unicode() : code;
}

/// A destination hex string (UTF-16BE) with its radicals replaced.
QByteArray repairDestination(const QByteArray &hex, bool *changed)
{
    // Only whole four-digit units can be read as UTF-16, so a string of another length is passed
    // through.
    if (hex.size() % 4 != 0)
        return hex;
    QByteArray result;
    // A destination may hold several characters: 2F082F00 becomes 4EBA4E00. Surrogate halves lie
    // outside the radical range, so pairs are copied intact.
    for (int index = 0; index < hex.size(); index += 4) {
        bool ok = false;
        const uint code = hex.mid(index, 4).toUInt(&ok, 16);
        const uint replaced = ok ? ideographOf(code) : code;
        if (ok && replaced != code) {
            *changed = true;
            result += QByteArray::number(replaced, 16).toUpper().rightJustified(4, '0');
        } else {
            result += hex.mid(index, 4);
        }
    }
    return result;
}

/// \a block with capture \a group of every match of \a pattern replaced by what \a replace makes
/// of the match.
template<typename Replace>
QByteArray replaceMatches(const QByteArray &block, const QRegularExpression &pattern, int group,
                          Replace replace)
{
    // Latin-1 turns each byte into one QChar, so match offsets in the text are also valid byte
    // offsets in the block.
    QByteArray result;
    const QString text = QString::fromLatin1(block);
    int last = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += block.mid(last, match.capturedStart(group) - last);
        result += replace(match);
        last = match.capturedEnd(group);
    }
    return result + block.mid(last);
}

QByteArray repairBfChar(const QByteArray &block, bool *changed)
{
    // The first string is the font's character code and the second its text. Only the second is
    // replaced, because a source code such as 2F08 is no radical.
    static const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    return replaceMatches(block, pair, 2,
                          [changed](const QRegularExpressionMatch &match) -> QByteArray {
                              return repairDestination(match.captured(2).toLatin1(), changed);
                          });
}

QByteArray repairBfRange(const QByteArray &block, bool *changed)
{
    // The third part is either one start value (capture 3) or a bracketed list with one
    // destination per code (capture 4).
    static const QRegularExpression range(QStringLiteral(
        "<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
    static const QRegularExpression element(QStringLiteral("<([0-9A-Fa-f]+)>"));
    return replaceMatches(
        block, range, 0, [changed](const QRegularExpressionMatch &match) -> QByteArray {
            const QByteArray low = match.captured(1).toLatin1();
            const QByteArray high = match.captured(2).toLatin1();
            QList<QByteArray> destinations;
            if (match.capturedLength(3) > 0) {
                // One start value counting up: spelt out when a radical lies in the range.
                const uint first = match.captured(3).toUInt(nullptr, 16);
                // Unsigned arithmetic: a high end well below the low end wraps to a huge count,
                // which the limit of 256 rejects. The limit also bounds the loops below.
                const uint count = high.toUInt(nullptr, 16) - low.toUInt(nullptr, 16) + 1;
                bool touches = match.capturedLength(3) == 4 && count <= 256;
                if (touches) {
                    touches = false;
                    for (uint step = 0; step < count; ++step)
                        touches = touches || isRadical(first + step);
                }
                if (!touches)
                    return match.captured(0).toLatin1();
                // The ideographs of consecutive radicals are not consecutive, so a start value
                // cannot express them. With <0010> <0012> <2EFF> the destinations are 2EFF, 2F00
                // and 2F01, which end up as [<2EFF> <4E00> <4E28>].
                for (uint step = 0; step < count; ++step)
                    destinations
                        << QByteArray::number(first + step, 16).toUpper().rightJustified(4, '0');
            } else {
                for (auto e = element.globalMatch(match.captured(4)); e.hasNext();)
                    destinations << e.next().captured(1).toLatin1();
            }
            QByteArray array;
            for (const QByteArray &destination : qAsConst(destinations))
                array += '<' + repairDestination(destination, changed) + "> ";
            // The whole entry is written anew, so the spacing of a list may change even when no
            // destination does.
            return QByteArray('<' + low + "> <" + high + "> [" + array.trimmed() + ']');
        });
}

/// Applies \a repair to every block between \a begin and \a end.
QByteArray repairBlocks(const QByteArray &cmap, const QByteArray &begin, const QByteArray &end,
                        QByteArray (*repair)(const QByteArray &, bool *), bool *changed)
{
    QByteArray result;
    int position = 0;
    while (true) {
        const int start = cmap.indexOf(begin, position);
        const int stop = start < 0 ? -1 : cmap.indexOf(end, start + begin.size());
        // A block without its end keyword stops the search, and the rest of the map is copied as
        // it stands.
        if (stop < 0)
            break;
        const int content = start + begin.size();
        result += cmap.mid(position, content - position);
        result += repair(cmap.mid(content, stop - content), changed);
        // Resuming at the end keyword rather than after it lets the next copy, or the final one,
        // carry that keyword over.
        position = stop;
    }
    return result + cmap.mid(position);
}

} // namespace

QByteArray repairToUnicodeMap(const QByteArray &cmap, bool *changed)
{
    // A local flag lets callers pass null for changed, and starts from false whatever their
    // variable held.
    bool replaced = false;
    QByteArray result = repairBlocks(cmap, "beginbfchar", "endbfchar", repairBfChar, &replaced);
    result = repairBlocks(result, "beginbfrange", "endbfrange", repairBfRange, &replaced);
    if (changed)
        *changed = replaced;
    // Returning the input here discards mere spacing changes made while rewriting ranges.
    return replaced ? result : cmap;
}
