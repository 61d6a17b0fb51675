// An export file written in full or not at all: through a temporary file in the target folder
// that replaces the target only once every byte is written.
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

class ExportFile
{
public:
    explicit ExportFile(const QString &path);

    /// Opens the temporary file. Refuses a target that is a symbolic link: a link planted in an
    /// export folder must not redirect the export. A target that is a pipe or a character
    /// device (no file to replace) is written directly.
    bool open();
    /// The device to write into, once open() succeeded.
    QIODevice &device() { return m_direct ? static_cast<QIODevice &>(m_stream) : m_file; }
    /// Replaces the target with what was written, with the user's usual mode for new files
    /// (0666 less the umask) or the existing file's mode. Without commit() the target stays
    /// as it was.
    bool commit();

    /// Why open() or commit() failed, for messages.
    QString errorString() const { return m_error; }

private:
    QString m_path;
    QSaveFile m_file;
    QFile m_stream;
    bool m_direct = false;
    QString m_error;
};
