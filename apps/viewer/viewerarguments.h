// The report named on the viewer's command line: opened from the argument's bytes where those
// are not valid text, and refused when it is not a regular file.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace ViewerArguments {

/// \a arguments (the positional arguments as the parser decoded them from \a argv), each one
/// whose bytes are not valid text replaced by a path under which its file opens
/// ("/proc/self/fd/N"; the window shows and exports it under its name with replacement
/// characters).
QStringList openablePaths(QStringList arguments, int argc, const char *const argv[]);

/// The URL for the window's loadFile() of a report path of the command line.
QUrl reportUrl(const QString &path);

/// Empty when \a path may be opened; otherwise the message that refuses it (a folder, a named
/// pipe, a device), naming the file as \a shownName.
QString refusal(const QString &path, const QString &shownName);

} // namespace ViewerArguments
