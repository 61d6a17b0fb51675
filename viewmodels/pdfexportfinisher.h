// The window's PDF export after the web engine has printed its parts: draws the measured values,
// joins the parts and finishes the pages into the chosen file on a worker thread, so that the
// window stays responsive.
#pragma once

#include "drawnreportprint.h"
#include "pdffinisher.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <atomic>
#include <memory>
#include <vector>

class PdfExportFinisher : public QObject
{
    Q_OBJECT

public:
    /// What one export prints and writes.
    struct Export
    {
        /// The report file, the options document (JSON), the page and the target file.
        quillmere::DrawnReportJob job;
        quillmere::DrawnReportPlan plan;
        PdfFinishOptions finish;
    };

    explicit PdfExportFinisher(QObject *parent = nullptr);
    ~PdfExportFinisher() override;

    /// Plans a new export of \a job: the parts the web engine prints, into a private temporary
    /// folder of this export. An earlier export that was not finished is dropped. False with
    /// \a error set when the options cannot be read or no folder can be made.
    bool plan(const quillmere::DrawnReportJob &job, QString *error);
    /// The planned export's engine prints, in order.
    QVector<quillmere::EnginePart> engineParts() const;
    /// Whether an export's drawing and finishing runs (a cancelled one included).
    bool isRunning() const;

    /// Finishes the planned export once the engine has printed its parts: draws the measured
    /// values, joins the parts and adds footer, outline and document information, then puts the
    /// file in place of job.outputFile. \a pageData is what the page data script returned.
    /// Emits finished() afterwards (also when the start fails).
    void finish(const QVariant &pageData, bool pageFooter);
    /// Drops the planned or running export: its result is discarded, its files are removed,
    /// finished() is not emitted for it, and the target stays as it was.
    void cancel();

signals:
    void finished(bool success, const QString &error);

private:
    struct Running;
    void onRunFinished(const std::shared_ptr<Running> &run, QFutureWatcher<QString> *watcher);

    std::shared_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<Export> m_planned;
    /// The exports being drawn and finished now (the latest, and any cancelled before it).
    std::vector<std::shared_ptr<Running>> m_runs;
};
