// QML extension plug-in of the module "ARVENKO.Quillmere.ReportViewer".
#include "reportviewerplugin.h"

#include "corelibrary.h"
#include "reportoptionsviewmodel.h"
#include "reportschemehandler.h"
#include "reportviewmodel.h"
#include "translationmanager.h"

#include <QFile>
#include <QUrl>
#include <QtQml>

namespace {

const char ModuleName[] = "ARVENKO.Quillmere.ReportViewer";

struct QmlFileType
{
    const char *typeName;
    const char *fileName;
};

// The module's QML file types, registered in this order.
const QmlFileType QmlFileTypes[] = {
    {"ReportWindow", "ReportWindow.qml"},         {"ReportWindowButton", "ReportWindowButton.qml"},
    {"ReportOptions", "ReportOptions.qml"},       {"GeneralOptions", "GeneralOptions.qml"},
    {"CsvExportOptions", "CsvExportOptions.qml"}, {"PdfExportOptions", "PdfExportOptions.qml"},
};

void registerQmlFileType(const QmlFileType &row)
{
    const QString fileName = QLatin1String(row.fileName);
    const QUrl url(QStringLiteral("qrc:///ARVENKO/Quillmere/ReportViewer/%1").arg(fileName));
    // A row whose file is not in the resources is left out rather than registered broken.
    if (!QFile::exists(QStringLiteral(":/ARVENKO/Quillmere/ReportViewer/") + fileName))
        return;
    qmlRegisterType(url, ModuleName, 1, 0, row.typeName);
}

} // namespace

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
