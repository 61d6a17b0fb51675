// Facts about the running application.
#pragma once

#include "corelib_export.h"
#include "singleton.h"

#include <QString>

namespace korvane::utilities {

class KORVANE_CORELIB_EXPORT ApplicationInfo : public Singleton<ApplicationInfo>
{
public:
    /// The application's configuration folder; created when missing.
    QString getSettingsPath() const;

private:
    friend class Singleton<ApplicationInfo>;
    ApplicationInfo() = default;
};

template<>
KORVANE_CORELIB_EXPORT ApplicationInfo &Singleton<ApplicationInfo>::instance();

} // namespace korvane::utilities
