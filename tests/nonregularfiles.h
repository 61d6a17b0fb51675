// Files that are not regular files, for the tests of the programs that refuse them as reports:
// a named pipe, a folder, a socket, a device, and a named pipe whose name is not valid text.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace SpecialFiles {

/// Creates a file of \a kind in \a folder ("fifo", "folder", "socket", "fifo named with invalid
/// text") or names one ("device"). Returns its path as bytes, empty when it could not be made.
inline QByteArray create(const QString &folder, const QString &kind)
{
    const QByteArray base = QFile::encodeName(folder) + '/';
    if (kind == QLatin1String("device"))
        return "/dev/zero";
    if (kind == QLatin1String("folder")) {
        const QByteArray path = base + "folder.kvxml";
        return ::mkdir(path.constData(), 0700) == 0 ? path : QByteArray();
    }
    if (kind == QLatin1String("fifo") || kind == QLatin1String("fifo named with invalid text")) {
        const QByteArray path
            = base + (kind == QLatin1String("fifo") ? "pipe.kvxml" : "pipe\xff\xfe.kvxml");
        return ::mkfifo(path.constData(), 0600) == 0 ? path : QByteArray();
    }
    if (kind == QLatin1String("socket")) {
        const QByteArray path = base + "socket.kvxml";
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof address.sun_path)
            return {};
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (descriptor < 0)
            return {};
        const bool bound
            = ::bind(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        ::close(descriptor); // the socket file stays
        return bound ? path : QByteArray();
    }
    return {};
}

/// Removes what create() made at \a path: a name that is not valid text is beyond
/// QTemporaryDir, which removes by decoded names.
inline void remove(const QByteArray &path)
{
    if (path.startsWith("/dev/"))
        return;
    if (::unlink(path.constData()) != 0)
        ::rmdir(path.constData());
}

/// \a path as one word of a shell command, every byte outside a safe set written as an octal
/// escape of printf, so that bytes that are not valid text reach the program as they are.
inline QString shellWord(const QByteArray &path)
{
    QString escaped;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')
            || (byte >= '0' && byte <= '9') || byte == '/' || byte == '.' || byte == '_'
            || byte == '-')
            escaped += QLatin1Char(c);
        else
            escaped += QStringLiteral("\\%1").arg(byte, 3, 8, QLatin1Char('0'));
    }
    return QStringLiteral("\"$(printf '%1')\"").arg(escaped);
}

} // namespace SpecialFiles
