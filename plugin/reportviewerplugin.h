// QML extension plug-in of the module "ARVENKO.Quillmere.ReportViewer".
#pragma once

#include <QQmlExtensionPlugin>
#include <QString>

class QUrl;

class ReportViewerPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit ReportViewerPlugin(QObject *parent = nullptr);
    ~ReportViewerPlugin() override;

    void registerTypes(const char *uri) override;

    /// The key of the ahead-of-time compiled unit for \a url: its cleaned, fully decoded path
    /// with a leading "/", or an empty text for URLs that are not "qrc" or have no path.
    static QString qmlCacheKeyForUrl(const QUrl &url);
};
