// QML extension plug-in of the module "ARVENKO.Variables".
#pragma once

#include <QQmlExtensionPlugin>

// Pairs the core library's initialisation with its release and registers the module's value
// formatter type when the engine asks for it.
class ArvenkoVariablesPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    explicit ArvenkoVariablesPlugin(QObject *parent = nullptr);
    ~ArvenkoVariablesPlugin() override;

    void registerTypes(const char *uri) override;
};
