// Text from a report file or its name made safe to show on the page.
#pragma once

#include <QString>

namespace quillmere {

/// \a text HTML-escaped for the page, with every character that XML does not allow (control
/// characters, non-characters, unpaired surrogates) replaced by U+FFFD: the reader quotes
/// damaged input in its messages, and the file name may hold such characters too.
QString pageSafeText(const QString &text);

} // namespace quillmere
