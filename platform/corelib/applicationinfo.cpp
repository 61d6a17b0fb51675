// Facts about the running application.
#include "applicationinfo.h"

#include "coreliblogging.h"

#include <QDir>
#include <QStandardPaths>

namespace korvane::utilities {

QString ApplicationInfo::getSettingsPath() const
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (path.isEmpty()) {
        qCWarning(lcCoreLib) << "no configuration folder is known for this application";
        return path;
    }
    // mkpath also succeeds when the folder exists. After a failure the path is still returned, so
    // a non-empty result does not prove that the folder is there.
    if (!QDir().mkpath(path))
        qCWarning(lcCoreLib) << "could not create the configuration folder" << path;
    return path;
}

template<> ApplicationInfo &Singleton<ApplicationInfo>::instance()
{
    // Created on the first call; later calls return the same object.
    static ApplicationInfo object;
    return object;
}

} // namespace korvane::utilities
