// Report paths of the command line that are not regular files: a named pipe would block the
// reader until a writer comes, a device such as /dev/zero would be read without end, a folder
// or a socket cannot be read at all. They are refused before anything is opened.
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace quillmere {

/// True for the names of the standard input, which is read wherever it comes from (a file,
/// a pipe, a terminal): the user asked for it.
inline bool isStandardInput(const QString &path)
{
    return path == QLatin1String("/dev/stdin") || path == QLatin1String("/dev/fd/0")
        || path == QLatin1String("/proc/self/fd/0");
}

/// Empty when \a path may be read as a report: a regular file, the standard input, or a name
/// that does not exist (which fails later with the usual message). Otherwise what the path
/// names instead ("a folder", "a named pipe", "a device", "a socket", "a special file").
inline QString nonRegularFileKind(const QString &path)
{
    if (isStandardInput(path))
        return {};
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

/// The message for a report path that is not a regular file, or empty; \a shownName is the
/// name as the user gave it.
inline QString nonRegularFileMessage(const QString &path, const QString &shownName)
{
    const QString kind = nonRegularFileKind(path);
    if (kind.isEmpty())
        return {};
    return QStringLiteral("the report \"%1\" is %2, not a report file").arg(shownName, kind);
}

} // namespace quillmere
