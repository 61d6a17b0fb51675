// QML extension plug-in of the module "ARVENKO.Variables".
#include "variablesplugin.h"

#include "qmlvalueformatter.h"

#include "corelibrary.h"

#include <QtQml>

// Holds the core library initialised for the lifetime of the plug-in object and registers the
// value formatter for QML.
ArvenkoVariablesPlugin::ArvenkoVariablesPlugin(QObject *parent) : QQmlExtensionPlugin(parent)
{
    korvane::CoreLibrary::initialize(QStringLiteral("plugin/ARVENKO.Variables"));
}

ArvenkoVariablesPlugin::~ArvenkoVariablesPlugin()
{
    korvane::CoreLibrary::deinitialize();
}

void ArvenkoVariablesPlugin::registerTypes(const char *uri)
{
    Q_ASSERT(QLatin1String(uri) == QLatin1String("ARVENKO.Variables"));
    // An ordinary type, not a singleton, so each editor can have its own quantity and digits.
    qmlRegisterType<QmlValueFormatter>(uri, 1, 0, "ValueFormatter");
}
