// Whether two paths name the same file: the same device and inode, through symbolic links and
// hard links alike. Guards exports against overwriting the report they come from.
#pragma once

#include <QString>

namespace quillmere {

/// True when \a first and \a second both exist and are the same file.
bool isSameFile(const QString &first, const QString &second);

} // namespace quillmere
