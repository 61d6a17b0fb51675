// The report named on the viewer's command line.
#include "viewerarguments.h"

#include "rawargument.h"
#include "reportfilekind.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace ViewerArguments {

QStringList openablePaths(QStringList arguments, int argc, const char *const argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const int index = arguments.indexOf(QFile::decodeName(raw));
        // A valid name survives decoding and encoding unchanged and is kept. Replacing an entry
        // changes its text, so a second argument that decodes alike finds the next entry.
        if (index >= 0 && QFile::encodeName(arguments.at(index)) != raw)
            arguments[index] = quillmere::openableArgumentPath(raw);
    }
    return arguments;
}

// A relative name is resolved against the current folder, and a missing one stays a file instead
// of becoming a host name.
QUrl reportUrl(const QString &path)
{
    return QUrl::fromUserInput(path, QDir::currentPath(), QUrl::AssumeLocalFile);
}

QString refusal(const QString &path, const QString &shownName)
{
    return quillmere::nonRegularFileMessage(path, shownName);
}

} // namespace ViewerArguments
