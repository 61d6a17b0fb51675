// QML extension plug-in of the module "ARVENKO.Utilities".
#pragma once

#include <QQmlExtensionPlugin>

// Holds the core library initialised while the plug-in object exists and offers the module's
// helper objects to QML as singletons.
class ArvenkoUtilitiesPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    explicit ArvenkoUtilitiesPlugin(QObject *parent = nullptr);
    ~ArvenkoUtilitiesPlugin() override;

    void registerTypes(const char *uri) override;
};
