// QML extension plug-in of the module "ARVENKO.Quillmere.ReportViewer".
#include "reportviewerplugin.h"
#include "pluginlogging.h"

#include "corelibrary.h"
#include "reportoptionsviewmodel.h"
#include "reportschemehandler.h"
#include "reportviewmodel.h"
#include "translationmanager.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtQml>

namespace {

const char ModuleName[] = "ARVENKO.Quillmere.ReportViewer";

struct QmlFileType
{
    const char *typeName;
    const char *fileName;
    bool singleton;
};

// The module's QML file types, registered in this order.
const QmlFileType QmlFileTypes[] = {
    {"ReportWindow", "ReportWindow.qml", false},
    {"ReportWindowButton", "ReportWindowButton.qml", false},
    {"ReportOptions", "ReportOptions.qml", false},
    {"GeneralOptions", "GeneralOptions.qml", false},
    {"CsvExportOptions", "CsvExportOptions.qml", false},
    {"PdfExportOptions", "PdfExportOptions.qml", false},
};

void registerQmlFileType(const QmlFileType &row)
{
    const QString fileName = QLatin1String(row.fileName);
    const QUrl url(QStringLiteral("qrc:///ARVENKO/Quillmere/ReportViewer/%1").arg(fileName));
    if (url.isRelative()) {
        qCWarning(lcPlugin) << (row.singleton ? "qmlRegisterSingletonType requires absolute URLs."
                                              : "qmlRegisterType requires absolute URLs.");
        return;
    }
    // The QML files join the module together with their compiled units; until then a row
    // whose file is not in the resources is left out.
    if (!QFile::exists(QStringLiteral(":/ARVENKO/Quillmere/ReportViewer/") + fileName))
        return;
    if (row.singleton)
        qmlRegisterSingletonType(url, ModuleName, 1, 0, row.typeName);
    else
        qmlRegisterType(url, ModuleName, 1, 0, row.typeName);
}

} // namespace

// The lookup of ahead-of-time compiled QML units is registered with the QML engine here, at
// library load, once the units are linked in (see qmlCacheKeyForUrl for the key).

ReportViewerPlugin::ReportViewerPlugin(QObject *parent) : QQmlExtensionPlugin(parent)
{
    // The web engine keeps its default security: the "report" scheme is registered with local
    // access instead, so no Chromium flags are set here and the host's value stays untouched.
    korvane::CoreLibrary::initialize(QStringLiteral(QUILLMERE_PLUGIN_IDENTIFIER));
}

ReportViewerPlugin::~ReportViewerPlugin()
{
    korvane::CoreLibrary::deinitialize();
}

void ReportViewerPlugin::registerTypes(const char *uri)
{
    for (const QmlFileType &row : QmlFileTypes)
        registerQmlFileType(row);

    qmlRegisterType<ReportViewModel>(uri, 1, 0, "ReportViewModel");
    qmlRegisterUncreatableType<ReportOptionsViewModel>(
        uri, 1, 0, "ReportOptionsViewModel", QStringLiteral("cannot be instantiated from QML"));

    ReportSchemeHandler::registerUrlScheme();

    auto &translations = korvane::utilities::TranslationManager::instance();
    translations.addCatalogue(QStringLiteral("ReportViewerPlugin"));
    translations.reloadTranslations();
}

QString ReportViewerPlugin::qmlCacheKeyForUrl(const QUrl &url)
{
    if (url.scheme() != QLatin1String("qrc"))
        return {};
    QString path = QDir::cleanPath(url.path(QUrl::FullyDecoded));
    if (path.isEmpty() || path == QLatin1String("."))
        return {};
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return path;
}
