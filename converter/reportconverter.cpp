// Front of the report conversion.
#include "reportconverter.h"
#include "reportconverterhandler.h"

#include <QThread>

ReportConverter::ReportConverter()
{
    qRegisterMetaType<ReportConverter::DeviceList>("ReportConverter::DeviceList");

    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("ReportConverter"));
    m_handler = new Handler;
    m_handler->moveToThread(m_thread);

    connect(this, &ReportConverter::processRequest, m_handler, &Handler::onProcessRequest);
    connect(this, &ReportConverter::saveToCsvRequest, m_handler, &Handler::onSaveToCsv);
    connect(this, &ReportConverter::exportImagesToRequest, m_handler, &Handler::onExportImagesTo);
    connect(this, &ReportConverter::recreateSVGDiagramsRequest, m_handler,
            &Handler::onRecreateSVGDiagrams);

    connect(m_handler, &Handler::updateDevices, this, &ReportConverter::storeDevices);
    connect(m_handler, &Handler::updateHasScreenshots, this, &ReportConverter::storeHasScreenshots);
    connect(m_handler, &Handler::processingComplete, this, &ReportConverter::processingComplete);
    connect(m_handler, &Handler::csvExportComplete, this, &ReportConverter::csvExportComplete);
    connect(m_handler, &Handler::imageExportComplete, this, &ReportConverter::imageExportComplete);
    connect(m_handler, &Handler::timeDiagramUpdated, this, &ReportConverter::timeDiagramUpdated);
    connect(m_handler, &Handler::qvDiagramUpdated, this, &ReportConverter::qvDiagramUpdated);

    m_thread->start(QThread::InheritPriority);
}

ReportConverter::~ReportConverter()
{
    // The handler is deleted on its own thread when the event loop ends; a running request
    // finishes first, queued ones are dropped.
    connect(m_thread, &QThread::finished, m_handler, &QObject::deleteLater);
    m_handler = nullptr;
    m_thread->quit();
    m_thread->wait();
}

void ReportConverter::process(const QString &xmlFileName, QIODevice *htmlFile)
{
    emit processRequest(xmlFileName, htmlFile);
}

void ReportConverter::saveToCsv(const QString &fileName, bool quoteStrings,
                                const QString &separator, const QString &decimalPoint,
                                bool includeSettings)
{
    emit saveToCsvRequest(fileName, quoteStrings, separator, decimalPoint, includeSettings);
}

void ReportConverter::exportImagesTo(const QString &xmlFileName, const QString &folder)
{
    emit exportImagesToRequest(xmlFileName, folder);
}

void ReportConverter::storeDevices(const ReportConverter::DeviceList &devices)
{
    m_devices = devices;
    emit devicesChanged();
}

void ReportConverter::storeHasScreenshots(bool hasScreenshots)
{
    m_hasScreenshots = hasScreenshots;
    emit hasScreenshotsChanged();
}
