// Paths given on the command line that are not valid text in the local encoding: Qt decodes
// such bytes into replacement characters, so the decoded name no longer opens the file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>

namespace quillmere {

/// The decoded argument when it encodes back to \a raw. Otherwise the file named by the raw
/// bytes is looked up and a name under which it opens is returned ("/proc/self/fd/N"; the
/// descriptor stays open until the process ends); when that fails too, the decoded name, which
/// then fails with the usual message. The descriptor only locates the file (O_PATH): a named
/// pipe is not opened here, so this never waits for a writer.
inline QString openableArgumentPath(const QByteArray &raw)
{
    const QString decoded = QFile::decodeName(raw);
    if (QFile::encodeName(decoded) == raw)
        return decoded;
    const int descriptor = ::open(raw.constData(), O_PATH | O_CLOEXEC);
    if (descriptor < 0)
        return decoded;
    return QStringLiteral("/proc/self/fd/%1").arg(descriptor);
}

} // namespace quillmere
