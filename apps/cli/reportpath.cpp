// The report paths of the command line.
#include "reportpath.h"

#include "rawargument.h"

#include <QFile>
#include <QHash>

namespace {

/// Descriptor paths by the names the user gave; written while the arguments are parsed, before
/// any other thread runs.
QHash<QString, QString> &displayNames()
{
    // Built on first use and shared by resolve(), which fills it, and displayName(), which reads
    // it.
    static QHash<QString, QString> names;
    return names;
}

} // namespace

namespace ReportPath {

QString resolve(const QString &argument, const QStringList &arguments,
                const QList<QByteArray> &rawArguments)
{
    // Text and bytes are paired by index, so without one byte string per argument the decoded name
    // is used as it is.
    if (rawArguments.size() != arguments.size())
        return argument;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) != argument || QFile::encodeName(argument) == rawArguments.at(i))
            continue;
        const QString path = quillmere::openableArgumentPath(rawArguments.at(i));
        // Only a path that differs from the typed text needs an entry; displayName() returns any
        // other path unchanged.
        if (path != argument)
            displayNames().insert(path, argument);
        return path;
    }
    return argument;
}

bool isValidText(const QString &argument, const QStringList &arguments,
                 const QList<QByteArray> &rawArguments)
{
    if (rawArguments.size() != arguments.size())
        return true;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &decoded = arguments.at(i);
        // The text may be a whole argument, the value after "=", or the value attached to -o: for
        // "-oout.csv", mid(2) gives "out.csv".
        const bool holds = decoded == argument || decoded.endsWith(QLatin1Char('=') + argument)
            || (decoded.startsWith(QLatin1String("-o")) && decoded.mid(2) == argument);
        if (holds && QFile::encodeName(decoded) != rawArguments.at(i))
            return false;
    }
    return true;
}

QString displayName(const QString &path)
{
    return displayNames().value(path, path);
}

} // namespace ReportPath
