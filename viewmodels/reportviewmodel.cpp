// What the report window does through one object.
#include "reportviewmodel.h"
#include "pdfexportfinisher.h"
#include "pdffinisher.h"
#include "reportoptionsviewmodel.h"
#include "viewmodellogging.h"

#include "applicationinfo.h"
#include "reportschemehandler.h"
#include "threadpipedevice.h"
#include "variantmapjsonserializer.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

#include <array>
#include <cmath>

namespace {

const char BlankPageUrl[] = "qrc:///ARVENKO/Quillmere/ReportViewer/html/BlankPage.html";
constexpr double MinimumZoom = 0.3;
constexpr double MaximumZoom = 4.9;

QString settingsFilePath()
{
    const QString settingsFolder
        = korvane::utilities::ApplicationInfo::instance().getSettingsPath();
    return QDir::cleanPath(settingsFolder
                           + QStringLiteral("/../Report Viewer for TERVO Suite/rv.conf"));
}

} // namespace

ReportViewModel::ReportViewModel(QObject *parent)
    : QObject(parent)
    , QObjectBasedPersistable(this)
    , m_reportFolder(desktopFolder())
    , m_pdfFolder(desktopFolder())
    , m_csvFolder(desktopFolder())
    , m_imgFolder(desktopFolder())
    , m_schemeHandler(new ReportSchemeHandler(this))
    , m_settingsPath(settingsFilePath())
    , m_optionsVM(new ReportOptionsViewModel(this))
    , m_pdfFinisher(new PdfExportFinisher(this))
{
    connect(m_pdfFinisher, &PdfExportFinisher::finished, this, &ReportViewModel::pdfExportFinished);
    connect(&m_converter, &ReportConverter::processingComplete, this,
            &ReportViewModel::onProcessingComplete, Qt::QueuedConnection);
    connect(&m_converter, &ReportConverter::devicesChanged, this,
            &ReportViewModel::rebuildDeviceList);
    connect(m_optionsVM, &ReportOptionsViewModel::diagramsNeedUpdating, this,
            &ReportViewModel::recreateDiagrams);
    connect(&m_converter, &ReportConverter::timeDiagramUpdated, this,
            &ReportViewModel::timeDiagramUpdated);
    connect(&m_converter, &ReportConverter::qvDiagramUpdated, this,
            &ReportViewModel::qvDiagramUpdated);
    connect(&m_converter, &ReportConverter::hasScreenshotsChanged, this,
            &ReportViewModel::onConverterHasScreenshotsChanged);
    connect(&m_converter, &ReportConverter::csvExportComplete, this,
            &ReportViewModel::onCsvExportComplete, Qt::QueuedConnection);
    connect(&m_converter, &ReportConverter::imageExportComplete, this,
            &ReportViewModel::onImageExportComplete, Qt::QueuedConnection);

    unloadReportFile();

    QVariantMap settings;
    if (korvane::utilities::VariantMapJsonSerializer::load(m_settingsPath, settings))
        apply(settings);
}

ReportViewModel::~ReportViewModel()
{
    if (m_webViewProfile)
        m_webViewProfile->removeUrlSchemeHandler(m_schemeHandler);
    writeSettings();
}

void ReportViewModel::writeSettings() const
{
    const QString folder = QFileInfo(m_settingsPath).absolutePath();
    if (!QDir().mkpath(folder))
        qCWarning(lcViewModel) << "cannot create the settings folder" << folder;
    if (!korvane::utilities::VariantMapJsonSerializer::store(m_settingsPath, store(), true))
        qCWarning(lcViewModel) << "cannot write the settings file" << m_settingsPath;
}

QUrl ReportViewModel::desktopFolder()
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QUrl ReportViewModel::reportFile() const
{
    QMutexLocker locker(&m_mutex);
    return m_reportFile;
}

QString ReportViewModel::exportFileName(const QUrl &folder, const QString &suffix) const
{
    QString folderPath = folder.toLocalFile();
    if (folderPath.endsWith(QLatin1Char('/')))
        folderPath.chop(1);
    const QString baseName = QFileInfo(reportFile().toLocalFile()).completeBaseName();
    return const_cast<ReportViewModel *>(this)->prettyPrintUrl(
        QUrl::fromLocalFile(folderPath + QLatin1Char('/') + baseName + suffix));
}

QString ReportViewModel::pdfFileName() const
{
    return exportFileName(m_pdfFolder, QStringLiteral(".pdf"));
}

QUrl ReportViewModel::pdfFileUrl() const
{
    return QUrl::fromLocalFile(pdfFileName());
}

QString ReportViewModel::csvFileName() const
{
    return exportFileName(m_csvFolder, QStringLiteral(".csv"));
}

QUrl ReportViewModel::csvFileUrl() const
{
    return QUrl::fromLocalFile(csvFileName());
}

bool ReportViewModel::reportFileLoaded() const
{
    QMutexLocker locker(&m_mutex);
    return m_reportFileLoaded;
}

bool ReportViewModel::reportGenerated() const
{
    QMutexLocker locker(&m_mutex);
    return m_reportGenerated;
}

bool ReportViewModel::reportBeingGenerated() const
{
    QMutexLocker locker(&m_mutex);
    return m_generationRunning && !m_reportGenerated;
}

bool ReportViewModel::csvBeingGenerated() const
{
    QMutexLocker locker(&m_mutex);
    return m_csvBeingGenerated;
}

bool ReportViewModel::csvGenerationSuccessful() const
{
    QMutexLocker locker(&m_mutex);
    return m_csvGenerationSuccessful;
}

QUrl ReportViewModel::webViewUrl() const
{
    QMutexLocker locker(&m_mutex);
    return m_webViewUrl;
}

QQuickWebEngineProfile *ReportViewModel::webViewProfile() const
{
    QMutexLocker locker(&m_mutex);
    return m_webViewProfile;
}

bool ReportViewModel::loadReportFile()
{
    QMutexLocker locker(&m_mutex);
    if (m_generationRunning)
        return false;
    unloadReportFile();

    const QString path = m_reportFile.toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;

    m_reportFileLoaded = true;
    emit reportFileLoadedChanged();
    m_generationRunning = true;
    emit reportBeingGeneratedChanged();

    auto *device = new ThreadPipeDevice;
    m_schemeHandler->setReportDevice(device);
    device->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    disconnect(m_deviceCompletion);
    m_deviceCompletion = connect(&m_converter, &ReportConverter::processingComplete, device,
                                 &ThreadPipeDevice::finishWriting);
    m_converter.process(path, device);

    m_webViewUrl = QUrl(QStringLiteral("report:///"));
    emit webViewUrlChanged();
    return true;
}

void ReportViewModel::unloadReportFile()
{
    QMutexLocker locker(&m_mutex);
    if (m_reportGenerated) {
        m_reportGenerated = false;
        emit reportGeneratedChanged();
    }
    if (m_reportFileLoaded) {
        m_reportFileLoaded = false;
        emit reportFileLoadedChanged();
    }
    m_webViewUrl = QUrl::fromUserInput(QLatin1String(BlankPageUrl));
    emit webViewUrlChanged();
    m_optionsVM->setDevices({});
    m_optionsVM->setPerChannelSettings({});
    if (m_hasScreenshots) {
        m_hasScreenshots = false;
        emit hasScreenshotsChanged();
    }
}

void ReportViewModel::onProcessingComplete(bool ok)
{
    QMutexLocker locker(&m_mutex);
    if (!ok) {
        m_reportFileLoaded = false;
        emit reportFileLoadedChanged();
    }
    m_reportGenerated = true;
    m_generationRunning = false;
    emit reportBeingGeneratedChanged();
    emit reportGeneratedChanged();
}

void ReportViewModel::onCsvExportComplete(bool ok)
{
    QMutexLocker locker(&m_mutex);
    m_csvGenerationSuccessful = ok;
    m_csvBeingGenerated = false;
    emit csvInProgressChanged();
    emit csvResultChanged();
}

void ReportViewModel::onImageExportComplete(bool ok)
{
    QMutexLocker locker(&m_mutex);
    m_imageSavingSuccessful = ok;
    m_imagesBeingSaved = false;
    emit imagesBeingSavedChanged();
    emit imageSavingSuccessfulChanged();
}

void ReportViewModel::onConverterHasScreenshotsChanged()
{
    const bool hasScreenshots = m_converter.hasScreenshots();
    if (hasScreenshots == m_hasScreenshots)
        return;
    m_hasScreenshots = hasScreenshots;
    emit hasScreenshotsChanged();
}

QString ReportViewModel::prettyPrintUrl(QUrl url)
{
    return QDir::toNativeSeparators(url.toLocalFile());
}

QUrl ReportViewModel::urlFromString(QString input)
{
    return QUrl::fromUserInput(input);
}

bool ReportViewModel::fileExists(QString fileName)
{
    return QFileInfo::exists(fileName);
}

void ReportViewModel::setReportFile(QUrl url)
{
    QMutexLocker locker(&m_mutex);
    if (url == m_reportFile)
        return;
    m_reportFile = url;
    emit reportFileChanged();
    emit pdfFileNameChanged();
    emit csvFileNameChanged();
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(url.toLocalFile()).absolutePath());
    if (folder != m_reportFolder) {
        m_reportFolder = folder;
        emit reportFolderChanged();
    }
}

void ReportViewModel::setPdfFolder(QUrl url)
{
    if (url == m_pdfFolder)
        return;
    m_pdfFolder = url;
    emit pdfFolderChanged();
    emit pdfFileNameChanged();
}

void ReportViewModel::setCsvFolder(QUrl url)
{
    if (url == m_csvFolder)
        return;
    m_csvFolder = url;
    emit csvFolderChanged();
    emit csvFileNameChanged();
}

void ReportViewModel::setImgFolder(QUrl url)
{
    if (url == m_imgFolder)
        return;
    m_imgFolder = url;
    emit imgFolderChanged();
}

void ReportViewModel::exportAsCsv()
{
    QMutexLocker locker(&m_mutex);
    m_csvBeingGenerated = true;
    emit csvInProgressChanged();
    m_converter.saveToCsv(csvFileName(), m_optionsVM->csvQuoteStrings(),
                          m_optionsVM->csvSeparatorChar(), m_optionsVM->csvDecimalPointChar(),
                          m_optionsVM->csvIncludeSettings());
}

void ReportViewModel::saveImages()
{
    QMutexLocker locker(&m_mutex);
    m_imagesBeingSaved = true;
    m_imageSavingSuccessful = true;
    emit imageSavingSuccessfulChanged();
    emit imagesBeingSavedChanged();
    m_converter.exportImagesTo(screenshotBaseName(m_reportFile), m_imgFolder.toLocalFile());
}

QString ReportViewModel::screenshotBaseName(const QUrl &reportFile)
{
    return QFileInfo(reportFile.toLocalFile()).baseName();
}

void ReportViewModel::setZoomFactor(double zoomFactor)
{
    const double clamped
        = std::isnan(zoomFactor) ? MinimumZoom : qBound(MinimumZoom, zoomFactor, MaximumZoom);
    if (qFuzzyCompare(clamped, m_zoomFactor) && qFuzzyCompare(clamped, zoomFactor))
        return;
    m_zoomFactor = clamped;
    emit zoomFactorChanged();
}

void ReportViewModel::setWebViewProfile(QQuickWebEngineProfile *webViewProfile)
{
    QMutexLocker locker(&m_mutex);
    if (webViewProfile == m_webViewProfile)
        return;
    if (m_webViewProfile)
        m_webViewProfile->removeUrlSchemeHandler(m_schemeHandler);
    m_webViewProfile = webViewProfile;
    if (m_webViewProfile)
        m_webViewProfile->installUrlSchemeHandler(ReportSchemeHandler::schemeName(),
                                                  m_schemeHandler);
    emit webViewProfileChanged();
}

void ReportViewModel::rebuildDeviceList()
{
    QVariantList devices;
    for (const DeviceInfo &device : m_converter.devices()) {
        const std::array<std::pair<bool, const char *>, 11> quantities = {{
            {device.hasAnyQIec, "apparentCharge"},
            {device.hasAnyQAvg, "averageCharge"},
            {device.hasAnyQIecAvg, "apparentAverageCharge"},
            {device.hasAnyQPeak, "peakCharge"},
            {device.hasAnyQMin, "minimumCharge"},
            {device.hasAnyPDPeak, "pdPeakVoltage"},
            {device.hasAnyPDAvg, "pdAverageVoltage"},
            {device.hasAnyV, "rmsVoltage"},
            {device.hasAnyVDC, "dcVoltage"},
            {device.hasAnyVPeak, "peakVoltage"},
            {device.hasAnyRIV, "riv"},
        }};
        QStringList available;
        for (const auto &[present, key] : quantities) {
            if (present)
                available.append(QLatin1String(key));
        }
        devices.append(QVariantMap {{QStringLiteral("name"), device.name},
                                    {QStringLiteral("deviceId"), device.deviceId},
                                    {QStringLiteral("availableQuantities"), available}});
    }
    m_optionsVM->setDevices(devices);
}

void ReportViewModel::recreateDiagrams(const QSet<int> &ids)
{
    const QVariantMap settings = m_optionsVM->perChannelSettings();
    for (const int id : ids) {
        const QVariantMap entry = settings.value(QString::number(id)).toMap();
        const QString vQuantity
            = entry.value(QStringLiteral("vQuantity"), QStringLiteral("rmsVoltage")).toString();
        const QString pdQuantity
            = entry.value(QStringLiteral("pdQuantity"), QStringLiteral("apparentCharge"))
                  .toString();
        emit m_converter.recreateSVGDiagramsRequest(id, vQuantity, pdQuantity);
    }
}

QVariantMap ReportViewModel::store() const
{
    QVariantMap map;
    map.insert(QStringLiteral("reportFolder"), m_reportFolder.toString(QUrl::FullyEncoded));
    map.insert(QStringLiteral("pdfFolder"), m_pdfFolder.toString(QUrl::FullyEncoded));
    map.insert(QStringLiteral("csvFolder"), m_csvFolder.toString(QUrl::FullyEncoded));
    map.insert(QStringLiteral("imgFolder"), m_imgFolder.toString(QUrl::FullyEncoded));
    m_optionsVM->storeTo(map);
    return map;
}

void ReportViewModel::apply(QVariantMap map)
{
    using Signal = void (ReportViewModel::*)();
    const std::array<std::tuple<const char *, QUrl *, Signal>, 4> folders = {{
        {"reportFolder", &m_reportFolder, &ReportViewModel::reportFolderChanged},
        {"pdfFolder", &m_pdfFolder, &ReportViewModel::pdfFolderChanged},
        {"csvFolder", &m_csvFolder, &ReportViewModel::csvFolderChanged},
        {"imgFolder", &m_imgFolder, &ReportViewModel::imgFolderChanged},
    }};
    for (const auto &[key, folder, changed] : folders) {
        const QVariant value = map.value(QLatin1String(key));
        if (!value.isValid())
            continue;
        if (value.userType() != QMetaType::QString) {
            qCWarning(lcViewModel)
                << "ignoring setting" << key << "of unexpected type" << value.typeName();
            continue;
        }
        *folder = QUrl::fromUserInput(value.toString());
        emit(this->*changed)();
    }
    m_optionsVM->applyFrom(map);
}

void ReportViewModel::resetState()
{
    m_reportFolder = desktopFolder();
    m_pdfFolder = desktopFolder();
    m_csvFolder = desktopFolder();
    m_imgFolder = desktopFolder();
    m_zoomFactor = 1.0;
    emit reportFolderChanged();
    emit pdfFolderChanged();
    emit csvFolderChanged();
    emit imgFolderChanged();
    emit zoomFactorChanged();
}

QString ReportViewModel::pdfPageDataScript() const
{
    return PdfFinishOptions::pageDataScript();
}

QString ReportViewModel::pdfPrintFileName()
{
    return m_pdfFinisher->printFileName();
}

void ReportViewModel::finishPdf(const QVariant &pageData)
{
    m_pdfFinisher->finish(pageData, m_optionsVM->pdfPageFooter(), pdfFileName());
}
