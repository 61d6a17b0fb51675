// The report paths of the command line: opened from the argument's bytes where those are not
// valid text, and named in messages as the user typed them (with replacement characters).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ReportPath {

/// The path under which \a argument (one of \a arguments, decoded) opens; \a rawArguments are
/// the same arguments as bytes, or empty.
QString resolve(const QString &argument, const QStringList &arguments,
                const QList<QByteArray> &rawArguments);

/// False when \a argument (decoded) stands for bytes of \a rawArguments that are not valid text
/// (the argument itself, or the value after "=" in an option).
bool isValidText(const QString &argument, const QStringList &arguments,
                 const QList<QByteArray> &rawArguments);

/// The name of \a path for messages and output names: what the user gave for it.
QString displayName(const QString &path);

} // namespace ReportPath
