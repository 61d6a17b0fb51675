// Page-safe text.
#include "pagetext.h"

namespace quillmere {

// Escapes first, then replaces disallowed UTF-16 units one for one, so the length stays fixed
// during the scan.
QString pageSafeText(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    for (int i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        const ushort u = c.unicode();
        bool allowed = u >= 0x20 || u == 0x9 || u == 0xA || u == 0xD;
        if (u == 0xFFFE || u == 0xFFFF)
            allowed = false;
        // A valid pair encodes one character above U+FFFF; skipping both halves leaves only
        // unpaired ones for the surrogate test below.
        if (c.isHighSurrogate() && i + 1 < escaped.size() && escaped.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            allowed = false;
        if (!allowed)
            escaped[i] = QChar::ReplacementCharacter;
    }
    return escaped;
}

} // namespace quillmere
