// QML extension plug-in of the module "ARVENKO.Quillmere.ReportViewer".
#pragma once

#include <QQmlExtensionPlugin>

// Registers the report window's QML files, view models and URL scheme, then reloads the
// translations with the module's own catalogue added.
class ReportViewerPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit ReportViewerPlugin(QObject *parent = nullptr);
    ~ReportViewerPlugin() override;

    void registerTypes(const char *uri) override;
};
