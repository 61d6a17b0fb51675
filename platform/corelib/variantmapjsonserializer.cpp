// Reads and writes a QVariantMap as a JSON object file.
#include "variantmapjsonserializer.h"

#include "coreliblogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

namespace korvane::utilities {

bool VariantMapJsonSerializer::load(const QString &path, QVariantMap &map)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        qCDebug(lcCoreLib) << "cannot read" << path << file.errorString();
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcCoreLib) << "invalid JSON in" << path << "at offset" << error.offset << ":"
                             << error.errorString();
        return false;
    }
    if (!document.isObject()) {
        qCWarning(lcCoreLib) << "the JSON document in" << path << "is not an object";
        return false;
    }
    map = document.object().toVariantMap();
    return true;
}

bool VariantMapJsonSerializer::store(const QString &path, const QVariantMap &map, bool indented)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcCoreLib) << "cannot create the folder" << folder;
        return false;
    }
    const QByteArray data
        = QJsonDocument(QJsonObject::fromVariantMap(map))
              .toJson(indented ? QJsonDocument::Indented : QJsonDocument::Compact);
    // QSaveFile writes to a temporary file and renames it only on commit, so a failed write
    // leaves the previous file as it was. Unbuffered, because a buffered short write (disk full,
    // file size limit) is lost in the flush and commit() would then report success for a
    // truncated file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qCWarning(lcCoreLib) << "cannot write" << path << file.errorString();
        return false;
    }
    if (file.write(data) != data.size()) {
        qCWarning(lcCoreLib) << "writing" << path << "failed:" << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcCoreLib) << "saving" << path << "failed:" << file.errorString();
        return false;
    }
    return true;
}

} // namespace korvane::utilities
