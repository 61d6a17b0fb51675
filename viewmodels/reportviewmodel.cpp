// What the report window does through one object.
#include "reportviewmodel.h"
#include "pdfexportfinisher.h"
#include "pdffinisher.h"
#include "reportoptionsviewmodel.h"
#include "samefile.h"
#include "viewmodellogging.h"

#include "applicationinfo.h"
#include "printbudget.h"
#include "quantitykeys.h"
#include "reportschemehandler.h"
#include "threadpipedevice.h"
#include "variantmapjsonserializer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

#include <array>
#include <climits>
#include <cmath>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The page in the web view while no report is loaded; unloadReportFile goes back to it.
const char BlankPageUrl[] = "qrc:///ARVENKO/Quillmere/ReportViewer/html/BlankPage.html";
// Bounds of the zoom factor, applied in setZoomFactor.
constexpr double MinimumZoom = 0.3;
constexpr double MaximumZoom = 4.9;

// Folds the ".." as text, without looking at the disk: with a settings path of /a/b the file lies
// in a sibling folder of b, under /a. This also works before that folder exists; writeSettings
// creates it.
QString settingsFilePath()
{
    const QString settingsFolder
        = korvane::utilities::ApplicationInfo::instance().getSettingsPath();
    return QDir::cleanPath(settingsFolder
                           + QStringLiteral("/../Report Viewer for TERVO Suite/rv.conf"));
}

// A report named on the command line by bytes that are not valid text is opened through a
// descriptor ("/proc/self/fd/N"). The bytes of the path that descriptor refers to; empty for
// any other path.
QByteArray descriptorTarget(const QString &path)
{
    // The rest of the path must be a bare number: "/proc/self/fd/7" passes, while
    // "/proc/self/fd/7/x" and "/proc/self/fd/" fail the conversion and count as ordinary paths.
    const QLatin1String descriptors("/proc/self/fd/");
    if (!path.startsWith(descriptors))
        return {};
    bool isNumber = false;
    path.mid(descriptors.size()).toUInt(&isNumber);
    if (!isNumber)
        return {};
    // readlink writes no terminating zero and cuts a long target without an error. A result that
    // fills the buffer may be cut, so it is refused below, and a shorter one is trimmed to the
    // length returned.
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length
        = ::readlink(QFile::encodeName(path).constData(), target.data(), size_t(target.size()));
    // Pipes and sockets have no path ("pipe:[123]").
    if (length <= 0 || length >= target.size() || target.at(0) != '/')
        return {};
    target.truncate(int(length));
    return target;
}

// What the window shows of the report at path, and what its exports are named after: for a
// descriptor, the file it refers to, its name with replacement characters.
QString shownPath(const QString &path)
{
    const QByteArray target = descriptorTarget(path);
    // The decoded name is for display and for naming exports. Where bytes were replaced it no
    // longer leads to the file, so the report itself is opened by its original path.
    return target.isEmpty() ? path : QFile::decodeName(target);
}

// The report's folder as a path that reaches it; empty when the folder's own name is not valid
// text (its decoded name is another folder or none).
QString reportFolderPath(const QString &path)
{
    const QString folder = QFileInfo(shownPath(path)).absolutePath();
    const QByteArray target = descriptorTarget(path);
    if (target.isEmpty())
        return folder;
    // Cuts at the last slash but keeps at least one character: "/data/run" gives "/data", and
    // "/run", whose slash is at 0, gives "/" instead of an empty name.
    const QByteArray realFolder = target.left(qMax(1, target.lastIndexOf('/')));
    // Two paths lead to the same folder exactly when device and inode agree. Comparing the raw
    // folder with the decoded one shows whether the decoded text still reaches the real place; if
    // either cannot be examined the answer is empty.
    struct stat real = {};
    struct stat shown = {};
    if (::stat(realFolder.constData(), &real) != 0
        || ::stat(QFile::encodeName(folder).constData(), &shown) != 0 || real.st_dev != shown.st_dev
        || real.st_ino != shown.st_ino)
        return {};
    return folder;
}

} // namespace

// Creates the helpers as children, so they live until the QObject base is destroyed, and wires
// them together. A report goes from loadReportFile to the converter, whose results come back as
// signals: the page's end, the channel list, the rows for paging and the redrawn diagrams. The
// completion signals are queued, so their handlers run from the event loop after the call that
// started the work has returned. Saved settings come last, over a complete default state.
ReportViewModel::ReportViewModel(QObject *parent)
    : QObject(parent)
    , QObjectBasedPersistable(this)
    , m_reportFolder(desktopFolder())
    , m_pdfFolder(defaultExportFolder())
    , m_csvFolder(defaultExportFolder())
    , m_imgFolder(defaultExportFolder())
    , m_schemeHandler(new ReportSchemeHandler(this))
    , m_settingsPath(settingsFilePath())
    , m_optionsVM(new ReportOptionsViewModel(this))
    , m_pdfFinisher(new PdfExportFinisher(this))
{
    connect(m_pdfFinisher, &PdfExportFinisher::finished, this, &ReportViewModel::onPdfFinished);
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

    // The window's page gets its measured values page by page from the scheme handler, which
    // reads them from the converter's finished, immutable rows on this thread: paging never
    // waits behind an export that the converter's worker thread is busy with.
    m_converter.setPageMode(ReportConverter::PageMode::Live);
    // The lambda given to the scheme handler holds its own copy of the store pointer, so the rows
    // stay available for as long as the handler keeps that function, even after m_recordStore has
    // moved on.
    connect(&m_converter, &ReportConverter::recordStoreReady, this,
            [this](const quillmere::RecordStorePointer &store) {
                if (!store)
                    return;
                m_recordStore = store;
                m_schemeHandler->setRecordSource(
                    store->path(),
                    [store](long long start, int count) { return store->pageJson(start, count); });
            });

    // Puts the view on the blank page and brings the flags to the unloaded state through the same
    // path as a later unload.
    unloadReportFile();

    QVariantMap settings;
    // A settings file that cannot be loaded leaves the defaults from the initialiser list in
    // force.
    if (korvane::utilities::VariantMapJsonSerializer::load(m_settingsPath, settings))
        apply(settings);
}

ReportViewModel::~ReportViewModel()
{
    // The worker need not finish a page nobody will see before the converter goes.
    m_converter.abortConversion();
    // The handler is a child of this object and goes when the QObject base is destroyed, right
    // after this body. A profile that lives longer must not keep a pointer to it.
    if (m_webViewProfile)
        m_webViewProfile->removeUrlSchemeHandler(m_schemeHandler);
    if (m_printProfile)
        m_printProfile->removeUrlSchemeHandler(m_schemeHandler);
    // Waits for a print conversion still running; its buffer goes with it.
    delete m_printConverter;
    // The options object is still alive here, since children are deleted only after the destructor
    // body, so store() can read it.
    writeSettings();
}

void ReportViewModel::writeSettings() const
{
    // Called from the destructor, where nobody is left to tell, so failures go to the log. A
    // folder that cannot be created does not stop the attempt to write.
    const QString folder = QFileInfo(m_settingsPath).absolutePath();
    if (!QDir().mkpath(folder))
        qCWarning(lcViewModel) << "cannot create the settings folder" << folder;
    if (!korvane::utilities::VariantMapJsonSerializer::store(m_settingsPath, store(), true))
        qCWarning(lcViewModel) << "cannot write the settings file" << m_settingsPath;
}

// The desktop where there is one, else the home folder; never created.
QUrl ReportViewModel::desktopFolder()
{
    // The location is the configured one and need not exist, hence the test for a real folder
    // before it is used.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return QUrl::fromLocalFile(desktop);
    return QUrl::fromLocalFile(QDir::homePath());
}

// The desktop where there is one, else empty: the folder of the report being exported.
QUrl ReportViewModel::defaultExportFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return QUrl::fromLocalFile(desktop);
    return {};
}

// Settles which folder an export goes to: an absolute local choice is taken as it is; otherwise
// the report's own folder, or the desktop folder if that one cannot be reached by its text; with
// no report set, the last report folder. Choices are kept empty when not made, so this has to be
// asked at each use.
QUrl ReportViewModel::exportFolder(const QUrl &chosen) const
{
    if (chosen.isLocalFile() && QDir::isAbsolutePath(chosen.toLocalFile()))
        return chosen;
    const QString report = reportFile().toLocalFile();
    if (!report.isEmpty()) {
        const QString folder = reportFolderPath(report);
        return QUrl::fromLocalFile(folder.isEmpty() ? desktopFolder().toLocalFile() : folder);
    }
    return m_reportFolder;
}

// A folder as the user typed it: "~" is the home folder, a relative path is taken from the
// report's folder; the result is absolute and clean. Empty for empty input.
QUrl ReportViewModel::resolvedFolder(const QString &input) const
{
    QString path = input.trimmed();
    if (path.isEmpty())
        return {};
    // The URL form is turned into a path first, so that the tests for "~" and for a relative path
    // see plain text.
    if (path.startsWith(QLatin1String("file:")))
        path = QUrl(path).toLocalFile();
    if (path == QLatin1String("~"))
        path = QDir::homePath();
    else if (path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    path = QDir::fromNativeSeparators(path);
    // exportFolder with no choice gives the report's folder. With a report in /data, "sub/../csv"
    // becomes /data/sub/../csv and is cleaned to /data/csv.
    if (!QDir::isAbsolutePath(path))
        path = QDir(exportFolder({}).toLocalFile()).filePath(path);
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

// A folder fit to keep: an absolute local folder; anything else (empty, relative, not a
// file URL) is empty, which is the report's own folder.
QUrl ReportViewModel::storableFolder(const QUrl &url)
{
    if (url.isLocalFile() && QDir::isAbsolutePath(url.toLocalFile()))
        return QUrl::fromLocalFile(QDir::cleanPath(url.toLocalFile()));
    if (!url.isEmpty())
        qCWarning(lcViewModel) << "not an absolute local folder, using the report's folder:" << url;
    return {};
}

QUrl ReportViewModel::reportFile() const
{
    QMutexLocker locker(&m_mutex);
    return m_reportFile;
}

QString ReportViewModel::exportFileName(const QUrl &folder, const QString &suffix) const
{
    QString folderPath = exportFolder(folder).toLocalFile();
    // Without this, the root folder "/" would give a name starting with two slashes.
    if (folderPath.endsWith(QLatin1Char('/')))
        folderPath.chop(1);
    // completeBaseName drops only the last extension: run.2.xml in /data, exported with ".pdf" to
    // /tmp, becomes /tmp/run.2.pdf. The cast below is needed because prettyPrintUrl is not const;
    // it changes no state.
    const QString baseName = QFileInfo(shownPath(reportFile().toLocalFile())).completeBaseName();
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
    // Both flags are read under one lock, so a result arriving in between cannot give a mixed
    // answer.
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

// Starts the conversion of the file set by setReportFile and returns before it is done;
// onProcessingComplete brings the outcome. False means there is no such file, and the earlier
// report is unloaded by then. The mutex must be recursive, because unloadReportFile locks it
// again.
bool ReportViewModel::loadReportFile()
{
    QMutexLocker locker(&m_mutex);
    // A conversion still running belongs to the report loaded before: it is cancelled, so that
    // title, page and exports always belong to the report asked for last.
    unloadReportFile();

    const QString path = m_reportFile.toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    // Channel settings and order refer to ids of one report, so they are dropped when the file
    // differs from the one they were made for. Reloading the same file keeps them.
    if (m_reportFile != m_channelSettingsReport) {
        m_optionsVM->setPerChannelSettings({});
        m_optionsVM->setDeviceOrder({});
        m_channelSettingsReport = m_reportFile;
    }

    m_reportFileLoaded = true;
    emit reportFileLoadedChanged();
    m_generationRunning = true;
    emit reportBeingGeneratedChanged();

    // The web engine owns the page device once it has taken it and deletes it with its request,
    // which ends whenever the page goes (render process ended, another page loaded). The worker
    // writes through a writer of its own that stays valid until its answer is here.
    auto *device = new ThreadPipeDevice;
    m_schemeHandler->setReportDevice(device);
    device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    PageConversion conversion;
    conversion.serial = ++m_nextConversionSerial;
    conversion.page = device;
    conversion.writer = device->createWriter();
    const quint64 serial = conversion.serial;
    // The serial identifies the conversion, not the device's address, because a later device may
    // be allocated at the address of a deleted one.
    connect(device, &QObject::destroyed, this, [this, serial] { onPageDeviceGone(serial); });
    // Taken before the move below, which empties the local object. The writer itself stays where
    // it is; only its ownership goes to the queue.
    QIODevice *const writer = conversion.writer.get();
    m_conversions.push_back(std::move(conversion));
    m_converter.process(path, writer);

    // Announced last, so the device is in place and the conversion requested before the view asks
    // for the page.
    m_webViewUrl = QUrl(QStringLiteral("report:///"));
    emit webViewUrlChanged();
    return true;
}

// Marks the queued conversions as abandoned but leaves them in the queue: the worker may still be
// using their writers, and its answers are matched by order. The converter is told to stop only if
// an entry was not abandoned before, so repeated calls are harmless. Callers hold the mutex.
void ReportViewModel::abandonConversion()
{
    bool running = false;
    for (PageConversion &conversion : m_conversions) {
        running = running || !conversion.abandoned;
        conversion.abandoned = true;
    }
    if (running)
        m_converter.abortConversion();
    if (m_generationRunning) {
        m_generationRunning = false;
        emit reportBeingGeneratedChanged();
    }
}

// Runs when a page device is destroyed, which is also the normal end of a finished page. By then
// its entry has left the queue, no serial matches, and nothing happens. The same goes for entries
// abandoned earlier.
void ReportViewModel::onPageDeviceGone(quint64 serial)
{
    QMutexLocker locker(&m_mutex);
    for (const PageConversion &conversion : m_conversions) {
        if (conversion.serial != serial || conversion.abandoned)
            continue;
        // The web engine ended the page's request before the page was complete (its render
        // process ended, or it went elsewhere): the conversion has no page left to feed.
        qCInfo(lcViewModel) << "the report page went away during its conversion";
        abandonConversion();
        unloadReportFile();
        return;
    }
}

// Returns to the state without a report; may be called when nothing is loaded. The flags signal
// only real changes, while webViewUrlChanged is emitted on each call. The chosen file stays set,
// so loadReportFile can follow directly.
void ReportViewModel::unloadReportFile()
{
    QMutexLocker locker(&m_mutex);
    abandonConversion();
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
    setNotAReport(false);
    m_optionsVM->setDevices({});
    // The handler lets go of its row source before this object's own pointer to the store is
    // dropped, so no further page is served from the old report.
    m_schemeHandler->setRecordSource({}, {});
    m_recordStore.reset();
    // False leaves a PDF that is already being finished to run on; only the print page is
    // withdrawn.
    endPrintPage(false);
    if (m_hasScreenshots) {
        m_hasScreenshots = false;
        emit hasScreenshotsChanged();
    }
}

// Relies on one answer for each process() call, in the order of the calls. Loading A and then B
// queues A (abandoned) and B: the first answer removes A and returns, the second completes B.
// Without the abandoned entry, A's answer would be taken for B's.
void ReportViewModel::onProcessingComplete(bool ok)
{
    QMutexLocker locker(&m_mutex);
    if (m_conversions.empty()) {
        qCWarning(lcViewModel) << "a conversion result without a request";
        return;
    }
    // The worker is done with the writer: it has sent its answer.
    PageConversion conversion = std::move(m_conversions.front());
    m_conversions.pop_front();
    if (conversion.abandoned)
        return;
    // Ends the page's stream after a failed conversion too, before the outcome is announced.
    if (conversion.page)
        conversion.page->finishWriting();
    if (!ok) {
        m_reportFileLoaded = false;
        emit reportFileLoadedChanged();
    }
    // Tells apart a file that was read but is not a report from one whose conversion failed; the
    // latter shows as reportFileLoaded turning false.
    setNotAReport(ok && !m_converter.isReport());
    // Set for failure as well: it says that the conversion has ended. startPrintPage therefore
    // asks for reportFileLoaded in addition.
    m_reportGenerated = true;
    m_generationRunning = false;
    emit reportBeingGeneratedChanged();
    emit reportGeneratedChanged();
}

void ReportViewModel::onCsvExportComplete(bool ok)
{
    QMutexLocker locker(&m_mutex);
    // The result is stored before the signals, so whoever reacts to the end of the export already
    // reads the right outcome.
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

void ReportViewModel::setNotAReport(bool notAReport)
{
    if (notAReport == m_notAReport)
        return;
    m_notAReport = notAReport;
    emit notAReportChanged();
}

void ReportViewModel::onConverterHasScreenshotsChanged()
{
    // The signal carries no value, so the converter is asked. Comparing first avoids a
    // notification when unloadReportFile has already cleared the flag.
    const bool hasScreenshots = m_converter.hasScreenshots();
    if (hasScreenshots == m_hasScreenshots)
        return;
    m_hasScreenshots = hasScreenshots;
    emit hasScreenshotsChanged();
}

QString ReportViewModel::prettyPrintUrl(QUrl url)
{
    return QDir::toNativeSeparators(shownPath(url.toLocalFile()));
}

QUrl ReportViewModel::urlFromString(QString input)
{
    return resolvedFolder(input);
}

bool ReportViewModel::folderExists(QUrl folder)
{
    const QString path = folder.toLocalFile();
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// Looks for the cause after a failed export, from the outside in: the folder, then a folder
// bearing the file's name, then a write-protected file. The last text is for causes that leave no
// such trace, such as a full disk.
QString ReportViewModel::exportFailureReason(QString fileName)
{
    const QFileInfo file(QDir::fromNativeSeparators(fileName));
    const QString folderReason = folderFailureReason(file.absolutePath());
    if (!folderReason.isEmpty())
        return folderReason;
    if (file.isDir())
        return tr("A folder of that name is in the way.");
    if (file.exists() && !file.isWritable())
        return tr("The file is write-protected.");
    return tr("The file could not be written.");
}

QString ReportViewModel::folderFailureReason(QString folderName)
{
    const QFileInfo folder(QDir::fromNativeSeparators(folderName));
    const QString shown = QDir::toNativeSeparators(folder.absoluteFilePath());
    // Existence comes first because isDir is also false for a missing path, which would give the
    // wrong reason.
    if (!folder.exists())
        return tr("The folder %1 does not exist.").arg(shown);
    if (!folder.isDir())
        return tr("%1 is not a folder.").arg(shown);
    if (!folder.isWritable())
        return tr("There is no permission to write in the folder %1.").arg(shown);
    return {};
}

bool ReportViewModel::createFolder(QUrl folder)
{
    const QString path = folder.toLocalFile();
    // A relative path would be created under the process's working folder, so it is refused.
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    if (!QDir().mkpath(path)) {
        qCWarning(lcViewModel) << "cannot create the folder" << path;
        return false;
    }
    return true;
}

bool ReportViewModel::isReportFile(QString fileName) const
{
    return quillmere::isSameFile(m_reportFile.toLocalFile(), fileName);
}

bool ReportViewModel::fileExists(QString fileName)
{
    return QFileInfo::exists(fileName);
}

// Only notes the file and updates the names and folders that depend on it; loadReportFile does the
// conversion. Setting the same URL again does nothing.
void ReportViewModel::setReportFile(QUrl url)
{
    QMutexLocker locker(&m_mutex);
    if (url == m_reportFile)
        return;
    m_reportFile = url;
    emit reportFileChanged();
    emit pdfFileNameChanged();
    // The export names change with the report even where the folders do not, since they are built
    // from its base name.
    emit csvFileNameChanged();
    // Folders not chosen are the report's own.
    if (m_pdfFolder.isEmpty())
        emit pdfFolderChanged();
    if (m_csvFolder.isEmpty())
        emit csvFolderChanged();
    if (m_imgFolder.isEmpty())
        emit imgFolderChanged();
    // Falls back to the desktop folder when the report's folder has no text that reaches it, so
    // m_reportFolder is a folder a dialog can open.
    const QString folderPath = reportFolderPath(url.toLocalFile());
    const QUrl folder = folderPath.isEmpty() ? desktopFolder() : QUrl::fromLocalFile(folderPath);
    if (folder != m_reportFolder) {
        m_reportFolder = folder;
        emit reportFolderChanged();
    }
}

// Reduces the URL to a storable folder and reports whether the field changed, which is what the
// three setters base their signals on. An unusable URL counts as empty, so it switches back to the
// report's folder.
bool ReportViewModel::storeFolder(QUrl &folder, const QUrl &url)
{
    const QUrl stored = storableFolder(url);
    if (stored == folder)
        return false;
    folder = stored;
    return true;
}

void ReportViewModel::setPdfFolder(QUrl url)
{
    if (!storeFolder(m_pdfFolder, url))
        return;
    emit pdfFolderChanged();
    emit pdfFileNameChanged();
}

void ReportViewModel::setCsvFolder(QUrl url)
{
    if (!storeFolder(m_csvFolder, url))
        return;
    emit csvFolderChanged();
    emit csvFileNameChanged();
}

void ReportViewModel::setImgFolder(QUrl url)
{
    if (storeFolder(m_imgFolder, url))
        emit imgFolderChanged();
}

void ReportViewModel::exportAsCsv()
{
    // Without channels and quantities the lists stay empty, and NaN stands for a bound that is not
    // set.
    exportAsCsvWithScope({}, {}, qQNaN(), qQNaN());
}

void ReportViewModel::exportAsCsvWithScope(const QVariantList &channels,
                                           const QStringList &quantities, double from, double to)
{
    QMutexLocker locker(&m_mutex);
    // A report named run.csv, exported to its own folder, would have itself as the target. The
    // export is then refused before it starts: the result turns to failure and the in-progress
    // flag is not touched.
    if (isReportFile(csvFileName())) {
        qCWarning(lcViewModel) << "not writing the CSV file over the report" << csvFileName();
        m_csvGenerationSuccessful = false;
        emit csvResultChanged();
        return;
    }
    m_csvBeingGenerated = true;
    emit csvInProgressChanged();
    CsvExportOptions options;
    options.quoteStrings = m_optionsVM->csvQuoteStrings();
    options.separator = m_optionsVM->csvSeparatorChar();
    options.decimalPoint = m_optionsVM->csvDecimalPointChar();
    options.includeSettings = m_optionsVM->csvIncludeSettings();
    options.shortestNumbers = m_optionsVM->csvShortestNumbers();
    for (const QVariant &id : channels)
        options.channels << id.toInt();
    options.quantities = quantities;
    // NaN cannot be found by comparison, as it is unequal to itself, so isnan decides whether the
    // bound is passed on or left unset.
    if (!std::isnan(from))
        options.from = from;
    if (!std::isnan(to))
        options.to = to;
    // The work goes on after this returns; onCsvExportComplete clears the in-progress flag.
    m_converter.saveToCsv(csvFileName(), options);
}

void ReportViewModel::saveImages()
{
    QMutexLocker locker(&m_mutex);
    m_imagesBeingSaved = true;
    // Clears the failure of an earlier run; the real outcome replaces this in
    // onImageExportComplete.
    m_imageSavingSuccessful = true;
    emit imageSavingSuccessfulChanged();
    emit imagesBeingSavedChanged();
    m_converter.exportImagesTo(screenshotBaseName(m_reportFile),
                               exportFolder(m_imgFolder).toLocalFile());
}

QString ReportViewModel::screenshotBaseName(const QUrl &reportFile)
{
    // baseName cuts at the first dot, so run.2.xml gives run here, while the PDF and CSV names
    // keep run.2.
    return QFileInfo(shownPath(reportFile.toLocalFile())).baseName();
}

void ReportViewModel::setZoomFactor(double zoomFactor)
{
    const double clamped
        = std::isnan(zoomFactor) ? MinimumZoom : qBound(MinimumZoom, zoomFactor, MaximumZoom);
    // The second comparison makes a corrected value notify even when the stored one stays: at 4.9,
    // a request for 6.0 is clamped to 4.9 and still signalled, so a control showing 6.0 goes back.
    // NaN fails that comparison too and is signalled as 0.3.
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
    // The handler is taken off the old profile before it goes to the new one, so the destructor
    // has just the current view profile to clear.
    if (m_webViewProfile)
        m_webViewProfile->removeUrlSchemeHandler(m_schemeHandler);
    m_webViewProfile = webViewProfile;
    if (m_webViewProfile)
        m_webViewProfile->installUrlSchemeHandler(ReportSchemeHandler::schemeName(),
                                                  m_schemeHandler);
    emit webViewProfileChanged();
}

int ReportViewModel::measuredRowCount() const
{
    QMutexLocker locker(&m_mutex);
    // The count is capped before the cast, since a larger one would not fit an int. Without a
    // store there are 0 rows.
    return m_recordStore ? int(std::min<std::size_t>(m_recordStore->rowCount(), INT_MAX)) : 0;
}

bool ReportViewModel::printFits() const
{
    return PrintBudget::fits(measuredRowCount(), PrintBudget::Table::Drawn,
                             PrintBudget::availableMemory());
}

// Converts the report a second time into a page for printing, with a converter of its own. False
// means a print conversion is still running or no finished report is loaded. Otherwise
// printPageReady or printPageFailed follows, unless endPrintPage withdraws the wish; then the
// result is dropped silently.
bool ReportViewModel::startPrintPage()
{
    QMutexLocker locker(&m_mutex);
    if (m_printConverter || !m_reportGenerated || !m_reportFileLoaded)
        return false;
    m_printWanted = true;
    // The counter gives each print a path of its own, /print/1, then /print/2, so a new page is
    // not mistaken for an earlier one.
    const QString path = QStringLiteral("/print/%1").arg(++m_printSerial);
    auto *converter = new ReportConverter;
    converter->setPageMode(ReportConverter::PageMode::PrintFrame);
    auto *buffer = new QBuffer(converter);
    buffer->open(QIODevice::WriteOnly);
    m_printConverter = converter;
    // The page is served only once written: nothing reads the buffer while the converter's
    // thread writes it, and a cancelled print never leaves that thread a deleted device.
    connect(
        converter, &ReportConverter::processingComplete, this,
        [this, converter, buffer, path](bool ok) {
            QMutexLocker locker(&m_mutex);
            // Deferred, because this code runs in answer to the converter's own signal. The buffer
            // is its child and is deleted with it on the failure path.
            converter->deleteLater();
            if (m_printConverter == converter)
                m_printConverter = nullptr;
            buffer->close();
            if (!m_printWanted || !ok || buffer->data().isEmpty()) {
                if (m_printWanted) {
                    m_printWanted = false;
                    emit printPageFailed();
                }
                return;
            }
            // Takes the buffer away from the converter, whose pending deletion would otherwise
            // delete it too. It is then reopened for reading from the start and handed to the
            // scheme handler before the URL is announced.
            buffer->setParent(nullptr);
            buffer->open(QIODevice::ReadOnly);
            m_schemeHandler->setPrintDevice(path, buffer);
            QUrl url;
            url.setScheme(QString::fromLatin1(ReportSchemeHandler::schemeName()));
            url.setPath(path);
            emit printPageReady(url);
        },
        Qt::QueuedConnection);
    converter->process(m_reportFile.toLocalFile(), buffer);
    return true;
}

// Withdraws the print page. A conversion still running is not stopped: its result is discarded on
// arrival, and startPrintPage refuses until then. Despite the parameter's name, true cancels the
// PDF being finished.
void ReportViewModel::endPrintPage(bool removeFile)
{
    QMutexLocker locker(&m_mutex);
    m_printWanted = false;
    m_schemeHandler->setPrintDevice({}, nullptr);
    // Everything is written in private and pending files until the finished file is renamed
    // into place: a cancelled export leaves the target (an earlier PDF of the same name, say)
    // as it was.
    if (removeFile)
        m_pdfFinisher->cancel();
}

bool ReportViewModel::pdfBeingFinished() const
{
    return m_pdfFinisher->isRunning();
}

bool ReportViewModel::printPageBeingWritten() const
{
    QMutexLocker locker(&m_mutex);
    return m_printConverter != nullptr;
}

void ReportViewModel::installSchemeHandler(QQuickWebEngineProfile *profile)
{
    // A profile that already has a handler for the scheme is left alone. The print profile is
    // remembered so that the destructor can take the handler off it; the view's own profile is
    // already covered by m_webViewProfile.
    if (!profile || profile->urlSchemeHandler(ReportSchemeHandler::schemeName()))
        return;
    profile->installUrlSchemeHandler(ReportSchemeHandler::schemeName(), m_schemeHandler);
    if (profile != m_webViewProfile)
        m_printProfile = profile;
}

void ReportViewModel::rebuildDeviceList()
{
    QVariantList devices;
    for (const DeviceInfo &device : m_converter.devices()) {
        QStringList available;
        for (const quillmere::ValueCellKind &kind : quillmere::valueCells) {
            // presence points to a member of DeviceInfo that tells whether the channel has the
            // quantity. Kinds without such a member or without an option key are not offered as
            // choices.
            if (kind.presence && kind.optionKey && device.*kind.presence)
                available.append(QLatin1String(kind.optionKey));
        }
        devices.append(QVariantMap {{QStringLiteral("name"), device.name},
                                    {QStringLiteral("deviceId"), device.deviceId},
                                    {QStringLiteral("availableQuantities"), available}});
    }
    m_optionsVM->setDevices(devices);
}

// Redraws just the channels whose settings name a quantity. Keys that are not numbers and entries
// without either quantity are passed over, and with nothing left no request is sent.
void ReportViewModel::recreateCustomizedDiagrams()
{
    const QVariantMap settings = m_optionsVM->perChannelSettings();
    QSet<int> ids;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        const QVariantMap entry = it.value().toMap();
        bool ok = false;
        const int id = it.key().toInt(&ok);
        if (ok
            && (entry.contains(QStringLiteral("vQuantity"))
                || entry.contains(QStringLiteral("pdQuantity"))))
            ids.insert(id);
    }
    if (!ids.isEmpty())
        recreateDiagrams(ids);
}

void ReportViewModel::recreateDiagrams(const QSet<int> &ids)
{
    const QVariantMap settings = m_optionsVM->perChannelSettings();
    for (const int id : ids) {
        const QVariantMap entry = settings.value(QString::number(id)).toMap();
        // A channel without an entry yields an empty map and so the two defaults. An entry with
        // only "pdQuantity" keeps rmsVoltage for the voltage.
        const QString vQuantity
            = entry.value(QStringLiteral("vQuantity"), QStringLiteral("rmsVoltage")).toString();
        const QString pdQuantity
            = entry.value(QStringLiteral("pdQuantity"), QStringLiteral("apparentCharge"))
                  .toString();
        // Emits the converter's own signal as the request; the new diagrams come back through
        // timeDiagramUpdated and qvDiagramUpdated.
        emit m_converter.recreateSVGDiagramsRequest(id, vQuantity, pdQuantity);
    }
}

QVariantMap ReportViewModel::store() const
{
    QVariantMap map;
    // Fully encoded text survives the way through the file and back through QUrl::fromUserInput.
    // An empty folder is stored as empty text and stays "the report's folder" when loaded.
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
    // Ties each key to its field and signal, so the four folders share one loop. The keys must
    // match those written by store().
    const std::array<std::tuple<const char *, QUrl *, Signal>, 4> folders = {{
        {"reportFolder", &m_reportFolder, &ReportViewModel::reportFolderChanged},
        {"pdfFolder", &m_pdfFolder, &ReportViewModel::pdfFolderChanged},
        {"csvFolder", &m_csvFolder, &ReportViewModel::csvFolderChanged},
        {"imgFolder", &m_imgFolder, &ReportViewModel::imgFolderChanged},
    }};
    for (const auto &[key, folder, changed] : folders) {
        const QVariant value = map.value(QLatin1String(key));
        // A missing key leaves the folder as it is, so a map with only some of the settings can be
        // applied.
        if (!value.isValid())
            continue;
        if (value.userType() != QMetaType::QString) {
            qCWarning(lcViewModel)
                << "ignoring setting" << key << "of unexpected type" << value.typeName();
            continue;
        }
        // The export folders pass the same check as in their setters, where an unusable value
        // becomes empty; the report folder is taken as parsed.
        const QUrl stored = QUrl::fromUserInput(value.toString());
        *folder = folder == &m_reportFolder ? stored : storableFolder(stored);
        emit(this->*changed)();
    }
    m_optionsVM->applyFrom(map);
}

// Resets the folders and the zoom; the loaded report and the options object are left alone.
void ReportViewModel::resetState()
{
    m_reportFolder = desktopFolder();
    m_pdfFolder = defaultExportFolder();
    m_csvFolder = defaultExportFolder();
    m_imgFolder = defaultExportFolder();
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

// Plans the PDF and lists what the web engine has to print: a script and a target file for each
// part. An empty list can mean that planning failed; the reason is kept in m_pdfPlanProblem until
// the next call and reported by finishPdf.
QVariantList ReportViewModel::pdfPrintParts()
{
    const quillmere::DrawnReportJob job {m_reportFile.toLocalFile(), m_optionsVM->options(),
                                         QPageSize(m_optionsVM->pdfPageSize()),
                                         m_optionsVM->pdfPageOrientation(), pdfFileName()};
    m_pdfPlanProblem.clear();
    if (!m_pdfFinisher->plan(job, &m_pdfPlanProblem))
        return {};
    QVariantList parts;
    for (const quillmere::EnginePart &part : m_pdfFinisher->engineParts())
        parts.append(QVariantMap {{QStringLiteral("script"), part.script},
                                  {QStringLiteral("file"), part.pdfFile}});
    return parts;
}

void ReportViewModel::onPdfFinished(bool success, const QString &error)
{
    emit pdfExportFinished(success, error);
}

void ReportViewModel::finishPdf(const QVariant &pageData)
{
    // A planning failure is reported here through the same signal as other outcomes, so callers
    // wait for pdfExportFinished in either case. pdfPrintParts must have run first, since it sets
    // both the plan and this text.
    if (!m_pdfPlanProblem.isEmpty()) {
        qCWarning(lcViewModel) << "PDF export failed:" << m_pdfPlanProblem;
        emit pdfExportFinished(false, m_pdfPlanProblem);
        return;
    }
    m_pdfFinisher->finish(pageData, m_optionsVM->pdfPageFooter());
}
