// Whether two paths name the same file.
#include "samefile.h"

#include <QFile>

#include <sys/stat.h>

namespace quillmere {

// Compares file system identity, not path text, so a path that cannot be looked up matches
// nothing, not even itself.
bool isSameFile(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    struct stat a
    {
    };
    struct stat b
    {
    };
    if (::stat(QFile::encodeName(first).constData(), &a) != 0
        || ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    // Inode numbers are unique only within one device, so both fields must match.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace quillmere
