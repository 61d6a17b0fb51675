// An export file written in full or not at all.
#include "exportfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

/// The process's umask. Read from /proc where it can be: setting it to read it would change it,
/// for a moment, for every thread of the process.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    const mode_t mask = ::umask(0022);
    ::umask(mask);
    return mask;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

ExportFile::ExportFile(const QString &path) : m_path(path), m_file(path), m_stream(path) { }

bool ExportFile::open()
{
    struct stat info;
    const QByteArray encoded = QFile::encodeName(m_path);
    if (::lstat(encoded.constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) {
            m_error = QStringLiteral("it is a symbolic link, which is not followed");
            return false;
        }
        if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
            m_direct = true;
            if (!m_stream.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                m_error = m_stream.errorString();
                return false;
            }
            return true;
        }
    } else if (errno != ENOENT) {
        m_error = systemError();
        return false;
    }
    // Unbuffered: a short write (disk full, size limit) then shows in write()'s result, while
    // QFileDevice's buffer would drop it at the flush and still let commit() succeed.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool ExportFile::commit()
{
    if (m_direct) {
        const bool flushed = m_stream.flush();
        m_stream.close();
        if (!flushed || m_stream.error() != QFileDevice::NoError) {
            m_error = m_stream.errorString();
            return false;
        }
        return true;
    }
    struct stat info;
    const bool replacing
        = ::lstat(QFile::encodeName(m_path).constData(), &info) == 0 && S_ISREG(info.st_mode);
    // The temporary file is private; the export gets the mode of the file it replaces, or the
    // mode any new file of the user's would get.
    const mode_t mode = replacing ? mode_t(info.st_mode & 07777) : mode_t(0666 & ~currentUmask());
    if (m_file.handle() < 0 || ::fchmod(m_file.handle(), mode) != 0) {
        m_error = systemError();
        m_file.cancelWriting();
        m_file.commit();
        return false;
    }
    if (!m_file.commit()) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}
