// QML extension plug-in of the module "ARVENKO.Utilities".
#include "utilitiesplugin.h"

#include "fonthelper.h"
#include "qmltranslationmanager.h"
#include "quantitymanager.h"

#include "corelibrary.h"

#include <QtQml>

namespace {

// The engine owns each singleton and deletes it when the engine is destroyed.
template<typename T> QObject *createSingleton(QQmlEngine *, QJSEngine *)
{
    // Qt calls this once per engine, on the singleton's first use, so two engines hold separate
    // objects.
    return new T;
}

} // namespace

ArvenkoUtilitiesPlugin::ArvenkoUtilitiesPlugin(QObject *parent) : QQmlExtensionPlugin(parent)
{
    // Balanced by deinitialize() in the destructor, so the library is held for the lifetime of the
    // plug-in object.
    korvane::CoreLibrary::initialize(QStringLiteral("plugin/ARVENKO.Utilities"));
}

ArvenkoUtilitiesPlugin::~ArvenkoUtilitiesPlugin()
{
    korvane::CoreLibrary::deinitialize();
}

void ArvenkoUtilitiesPlugin::registerTypes(const char *uri)
{
    // Release builds normally drop this check; the registrations below then use the uri exactly as
    // the engine passes it.
    Q_ASSERT(QLatin1String(uri) == QLatin1String("ARVENKO.Utilities"));
    qmlRegisterSingletonType<FontHelper>(uri, 1, 0, "FontHelper", createSingleton<FontHelper>);
    qmlRegisterSingletonType<QmlTranslationManager>(uri, 1, 0, "TranslationManager",
                                                    createSingleton<QmlTranslationManager>);
    qmlRegisterSingletonType<QuantityManager>(uri, 1, 0, "QuantityManager",
                                              createSingleton<QuantityManager>);
}
