// Repairs the character maps (ToUnicode) of the fonts the web engine embeds for CJK text.
#pragma once

#include <QByteArray>

/// \a cmap (a ToUnicode CMap) with every mapping to a Kangxi or CJK radical (U+2E80 to U+2FDF)
/// mapped to the unified ideograph it stands for. The engine builds the map from the font's
/// character table, where one glyph serves both, and picks the lower code point: the radical.
/// Report texts hold the ideographs, so text extraction, search and copy need those. \a changed
/// says whether anything was replaced.
QByteArray repairToUnicodeMap(const QByteArray &cmap, bool *changed);
