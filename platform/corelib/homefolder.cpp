// A usable home folder for the programs.
#include "homefolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane::utilities {

namespace {

QByteArray &temporaryHome()
{
    static QByteArray path;
    return path;
}

QString &loadWarning()
{
    static QString warning;
    return warning;
}

bool isUsableFolder(const QByteArray &path)
{
    if (path.isEmpty() || path == "/")
        return false;
    struct stat info;
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

void removeTemporaryHome()
{
    if (!temporaryHome().isEmpty())
        QDir(QFile::decodeName(temporaryHome())).removeRecursively();
}

/// A new private folder under the temporary folder, or an empty path.
QByteArray makeTemporaryHome()
{
    QByteArray base = qgetenv("TMPDIR");
    if (!isUsableFolder(base))
        base = "/tmp";
    QByteArray pattern = base + "/quillmere-home-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

void warnOnLoad()
{
    loadWarning() = ensureUsableHomeFolder();
    if (!loadWarning().isEmpty())
        std::fprintf(stderr, "%s\n", loadWarning().toLocal8Bit().constData());
}

} // namespace

QString ensureUsableHomeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (isUsableFolder(home))
        return {};

    const QString described = home.isEmpty()
        ? QStringLiteral("HOME is not set")
        : QStringLiteral("HOME (%1) is not an existing folder").arg(QFile::decodeName(home));
    const QByteArray temporary = makeTemporaryHome();
    if (temporary.isEmpty()) {
        // Nowhere to go: Qt then uses "/" and its folders cannot be created there by a normal
        // user; settings are simply not kept.
        return QStringLiteral("warning: %1 and no temporary folder could be made; settings are "
                              "not kept")
            .arg(described);
    }
    temporaryHome() = temporary;
    std::atexit(removeTemporaryHome);
    qputenv("HOME", temporary);
    return QStringLiteral("warning: %1; settings and caches of this run go to %2 and are not kept")
        .arg(described, QFile::decodeName(temporary));
}

QString homeFolderWarning()
{
    return loadWarning();
}

} // namespace korvane::utilities

// Before main(): the web engine, the font cache and the settings all read HOME early.
static void quillmereHomeFolderOnLoad()
{
    korvane::utilities::warnOnLoad();
}
Q_CONSTRUCTOR_FUNCTION(quillmereHomeFolderOnLoad)
