// Writes the HTML page of a report from its model, section by section as the reader closes
// them: the head, the General Information, the tables and diagrams, the document end.
#pragma once

#include "pagemode.h"
#include "recordstore.h"
#include "reportmodel.h"

#include <QLatin1String>
#include <QString>

#include <functional>

class QTextStream;

namespace quillmere {

class PageWriter
{
public:
    /// Writes into \a out from \a model, which the writer only reads. Without \a withTables the
    /// body stops after the channel flags (the model is read for the exports alone).
    PageWriter(QTextStream &out, const ReportModel &model, PageMode mode, bool withTables);

    /// Called with the records of a live or print page as soon as its feed is written.
    void setRecordStoreSink(std::function<void(RecordStorePointer)> sink)
    {
        m_recordStoreSink = std::move(sink);
    }

    void writeDocumentHead();
    void writeTitle();
    void writeGeneralInfoTable();
    void writeChannelWidthStyle();
    /// The channel flags and, with measured values, every table and the table of contents;
    /// without them a notice, unless \a readFailed. \a reportRoot tells a report from an XML
    /// file of another kind. The model must be finished.
    void writeBody(bool readFailed, bool reportRoot);
    /// Says that the reading stopped before the document's end.
    void writeReadingIncomplete();
    /// The problem block: the file could not be (fully, once \a documentStarted) processed.
    void writeErrorBlock(bool documentStarted, const QString &fileName, const QString &details,
                         bool closeDocument);
    void writeDocumentEnd();

private:
    void writeDeviceInfoScript();
    /// The start of a table with a time column and four columns per channel, up to the time
    /// header: \a id names and classes the table, \a captionExtra follows the caption's text.
    void writeTableStart(QLatin1String id, const QString &caption, QLatin1String captionExtra,
                         QLatin1String headAttributes);
    /// One header cell per channel over its four columns: its name and serial number.
    void writeChannelHeaders(QLatin1String classes, QLatin1String serialClasses);
    void writeTimeHeaderStyle();
    void writeTableOfContents();
    void writeConfigurationTable();
    void writeDataFeedScript();
    void writeLiveDataFeedScript();
    void publishRecordStore(const QString &path);
    void writeMeasuredValuesTable();
    void writeScreenshotsTable();
    void writeAssessmentTable();
    /// The heading row \a id of a threshold assessment, then its rows per PD mode.
    void writeThresholdSection(QLatin1String id, const char *heading,
                               void (PageWriter::*writeRows)(bool millivolt));
    void writePassFailRows(bool millivolt);
    void writeIncExtRows(bool millivolt);

    QTextStream *m_out;
    const ReportModel &m_model;
    const PageMode m_pageMode;
    const bool m_withTables;
    std::function<void(RecordStorePointer)> m_recordStoreSink;
};

} // namespace quillmere
