// The frame of the generated page: head, title, column styles, channel flags, the order of the
// tables, the table of contents, the problem block and the document end.
#include "pagewriter.h"

#include "pagetext.h"
#include "reportformatting.h"
#include "translationmanager.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

namespace {

// The head's own scripts: overflow detection for cut-off cells, scrolling to a table of the
// table of contents, and the first page of the measured values once the page has loaded.
const char headScript[] = R"JS(window.resizer = function () {
    window.requestAnimationFrame(function () {
        var overflowing = [];
        var fitting = [];
        var elements = document.getElementsByClassName('hoverable');
        for (var i = 0; i < elements.length; ++i) {
            var element = elements[i];
            if (element.clientWidth < element.scrollWidth)
                overflowing.push(element);
            else
                fitting.push(element);
        }
        window.requestAnimationFrame(function () {
            // Only changes are written: each written class invalidates the element's style.
            overflowing.forEach(function (element) {
                if (!element.classList.contains('mayhover'))
                    element.classList.add('mayhover');
            });
            fitting.forEach(function (element) {
                if (element.classList.contains('mayhover'))
                    element.classList.remove('mayhover');
            });
            adjustDiagramLabels();
        });
    });
};
// Folds the table of contents up after a jump; it opens again once the pointer has left it.
window.closeTableOfContents = function () {
    var toc = document.getElementById('toc');
    if (!toc)
        return;
    toc.classList.add('closed');
    toc.addEventListener('mouseleave', function () {
        toc.classList.remove('closed');
    }, {once: true});
};
window.goToTarget = function (link) {
    window.closeTableOfContents();
    var target = document.getElementById(link);
    if (!target)
        return;
    target.scrollIntoView({block: 'start', inline: 'nearest', behavior: 'auto'});
    target.classList.add('highlight_anchor');
    target.addEventListener('animationend', function () {
        target.classList.remove('highlight_anchor');
    }, {once: true});
};
// The print markers of the sections: an empty link at the start of each section's caption,
// whose address names the section and its heading. The PDF finishing step finds the links on
// the printed pages (for the outline) and takes them off again.
window.addSectionMarkers = function () {
    ['headData', 'configuration', 'data', 'screenshots', 'assessment'].forEach(function (id) {
        var table = document.getElementById(id);
        var caption = table && table.caption;
        if (!caption || caption.querySelector('a.sectionMarker'))
            return;
        var heading = caption.querySelector('span') || caption;
        var marker = document.createElement('a');
        marker.className = 'sectionMarker';
        marker.href = 'quillmere-section:' + id + '?'
            + encodeURIComponent(heading.textContent.trim());
        marker.tabIndex = -1;
        marker.setAttribute('aria-hidden', 'true');
        caption.insertBefore(marker, caption.firstChild);
    });
};
window.onload = function () {
    window.addSectionMarkers();
    new ResizeObserver(function () { window.resizer(); }).observe(document.body);
    window.requestAnimationFrame(function () { updateDataTable(0); });
    window.resizer();
};
)JS";

// The text passed in has to be marked with QT_TRANSLATE_NOOP where it stands as a literal, because
// Qt's extraction tool cannot see through the variable here. An unmarked text would simply stay
// untranslated on the page.
QString trConverter(const char *sourceText)
{
    return QCoreApplication::translate("ReportConverter", sourceText);
}

// The width of \a text in ex, roughly: a wide (East Asian) character takes two.
int widthInEx(const QString &text)
{
    int width = 0;
    for (const QChar ch : text) {
        const ushort code = ch.unicode();
        const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF)
            || (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF)
            || (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60)
            || (code >= 0xFFE0 && code <= 0xFFE6);
        width += wide ? 2 : 1;
    }
    return width;
}

// The words are script literals. They go into the page without quotes, so that a script testing a
// flag sees a boolean and not a non-empty string, which would count as true either way.
QLatin1String boolText(bool value)
{
    return value ? QLatin1String("true") : QLatin1String("false");
}

} // namespace

namespace quillmere {

// Neither the stream nor the model is copied or owned: the writer keeps a pointer and a reference,
// so both must outlive it. Sections read the model when they are written, so a section shows what
// the model holds at that moment.
PageWriter::PageWriter(QTextStream &out, const ReportModel &model, PageMode mode, bool withTables)
    : m_out(&out), m_model(model), m_pageMode(mode), m_withTables(withTables)
{ }

// Leaves html, body and the div "body" open; every later section lands inside that div. They are
// closed by writeDocumentEnd, or by writeErrorBlock when it is asked to close the document.
void PageWriter::writeDocumentHead()
{
    QTextStream &out = *m_out;
    // The page is written as XHTML, and the head script contains "<" and "&&", which an XML parser
    // would take for markup. The CDATA section keeps them as text, and the "//" before its marks
    // hides those from the script engine. The script may name functions it does not define, such
    // as updateDataTable, because it only looks them up when its handlers run.
    out << QLatin1String(
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta charset=\"utf-8\"/>"
        "<link href=\"report:///ARVENKO/Quillmere/ReportViewer/css/"
        "ReportViewer.css\" rel=\"stylesheet\"/>")
        << QLatin1String("<script type=\"text/javascript\">\n//<![CDATA[\n")
        << QLatin1String(headScript) << QLatin1String("//]]>\n</script>")
        << QLatin1String("<script type=\"text/javascript\" "
                         "src=\"report:///ARVENKO/Quillmere/ReportViewer/js/ReportOptions.js\">"
                         "</script></head><body><img id=\"logo\"/><div id=\"body\">");
}

void PageWriter::writeTitle()
{
    *m_out << QStringLiteral("<h1>%1</h1>\n")
                  .arg(QCoreApplication::translate("ReportConverter", "PD Measurement Report"))
           << QString(33, QLatin1Char(' '));
}

// Gives the widths for header cells over one and over four columns, since each channel has four.
// With one channel they are 25% and 100%; with three they are 8.33333% and 33.3333%.
void PageWriter::writeChannelWidthStyle()
{
    // Kept as double, because whole-number division would cut 100 / 12 down to 8 and the columns
    // would no longer add up to the full width. QString::number writes a point as decimal sign
    // whatever the locale, as CSS requires.
    const double n = double(m_model.devices.size());
    *m_out << QStringLiteral("<style type=\"text/css\">th.fixedWidth { width: %1%; } "
                             "th.fixedWidth2 { width: %2%; }</style>")
                  .arg(QString::number(100 / (4 * n), 'g', 6), QString::number(100 / n, 'g', 6));
}

// Writes one object per channel into window.deviceInfo, keyed by the channel's id, so that scripts
// can ask which quantities a channel has. The values come from the finished model: written
// earlier, a flag could still miss a quantity that turns up in a later record.
void PageWriter::writeDeviceInfoScript()
{
    QTextStream &out = *m_out;
    out << QLatin1String("<script type=\"text/javascript\">window.deviceInfo = {");
    // Every entry ends in a comma, the last one too. Script object literals allow that, so the
    // loop needs no special case for the last channel, and a model without channels gives an empty
    // object.
    for (const auto &[id, device] : m_model.devices) {
        // A negative id is not a valid bare property name in a script object literal.
        if (id < 0)
            out << QLatin1Char('"') << id << QLatin1String("\":{");
        else
            out << id << QLatin1String(":{");
        out << QLatin1String("\"hasAnyQIec\":") << boolText(device.hasAnyQIec)
            << QLatin1String(",\"hasAnyQPeak\":") << boolText(device.hasAnyQPeak)
            << QLatin1String(",\"hasAnyQAvg\":") << boolText(device.hasAnyQAvg)
            << QLatin1String(",\"hasAnyQIecAvg\":") << boolText(device.hasAnyQIecAvg)
            << QLatin1String(",\"hasAnyQMin\":") << boolText(device.hasAnyQMin)
            << QLatin1String(",\"hasAnyPDPeak\":") << boolText(device.hasAnyPDPeak)
            << QLatin1String(",\"hasAnyPDAvg\":") << boolText(device.hasAnyPDAvg)
            << QLatin1String(",\"hasAnyRIV\":") << boolText(device.hasAnyRIV)
            << QLatin1String(",\"hasAnyV\":") << boolText(device.hasAnyV)
            << QLatin1String(",\"hasAnyVPeak\":") << boolText(device.hasAnyVPeak)
            << QLatin1String(",\"hasAnyVDC\":") << boolText(device.hasAnyVDC)
            << QLatin1String("},");
    }
    out << QLatin1String("}</script>\n");
}

// The flags are written in every case. Then comes either a notice or the tables. The check for
// missing values stands before the one for m_withTables, so the notice appears even when no tables
// were asked for.
void PageWriter::writeBody(bool readFailed, bool reportRoot)
{
    QTextStream &out = *m_out;
    writeDeviceInfoScript();
    if (m_model.measuredValues.isEmpty()) {
        // After a failed read, missing values prove nothing about the file, so neither notice
        // would be justified. The failure is reported by writeErrorBlock or writeReadingIncomplete
        // instead.
        if (!readFailed) {
            // An XML file of another kind is named as such, not as a report without data.
            out << (reportRoot
                        ? QStringLiteral("<div class=\"noDataAvailable\">%1</div>")
                              .arg(QCoreApplication::translate(
                                  "ReportConverter", "The Report file contains no measured data."))
                        : QStringLiteral("<div class=\"noDataAvailable notAReport\">%1</div>")
                              .arg(QCoreApplication::translate(
                                  "ReportConverter", "This file is not a PD measurement report.")));
        }
    } else if (m_withTables) {
        // The order of these calls is the order on the page. The column style goes ahead of the
        // tables that use it, so that they are laid out with the final width from the start. The
        // table of contents can come last because its links look up their targets by id when they
        // are clicked.
        writeTimeHeaderStyle();
        writeConfigurationTable();
        writeDataFeedScript();
        writeMeasuredValuesTable();
        writeScreenshotsTable();
        writeAssessmentTable();
        writeTableOfContents();
    }
    out.flush();
}

// This text has its own translation context, "ReportConverter::Handler". It therefore cannot go
// through trConverter, which looks in "ReportConverter" and would return it untranslated.
void PageWriter::writeReadingIncomplete()
{
    // Its print marks every page so.
    *m_out << QStringLiteral("<div class=\"readingIncomplete\">%1</div>")
                  .arg(QCoreApplication::translate(
                      "ReportConverter::Handler",
                      "Incomplete report: the file ended before its end was read. The data "
                      "shown stop where the reading stopped."));
}

// Usable at any point of a conversion. Before the head exists it writes one, so that the message
// still stands in a complete page with its style sheet; later it adds the block to the open page.
// With closeDocument the page is finished here, and writeDocumentEnd must not follow, or the
// closing tags would appear twice.
void PageWriter::writeErrorBlock(bool documentStarted, const QString &fileName,
                                 const QString &details, bool closeDocument)
{
    if (!documentStarted)
        writeDocumentHead();

    // The name comes from outside and may contain characters such as "&" or "<" that have a
    // meaning in markup, so it is converted before it goes between the tt tags.
    const QString escapedName = pageSafeText(fileName);
    const QString fileText = !documentStarted
        ? QCoreApplication::translate("ReportConverter",
                                      "The file <tt>%1</tt> could not be processed.")
              .arg(escapedName)
        : QCoreApplication::translate("ReportConverter",
                                      "The file <tt>%1</tt> could not be fully processed.")
              .arg(escapedName);
    // The finished texts are put into the block by one arg call with three arguments, which
    // replaces all places in a single pass. A file name containing "%3" therefore stays as it is,
    // whereas chained arg calls would fill it with the details.
    const QString detailsText
        = QCoreApplication::translate("ReportConverter", "Details:<br/><i>%1</i>").arg(details);

    *m_out << QStringLiteral("<div class=\"errorMessage\"><h1>%1</h1><p>%2</p><p>%3</p></div>")
                  .arg(QCoreApplication::translate(
                           "ReportConverter",
                           "There were some problems loading the XML report file."),
                       fileText, detailsText);
    if (closeDocument)
        *m_out << QLatin1String("</div></body></html>");
}

// Stops inside the first row of the table head, right after the time cell. The caller adds its
// channel cells, closes the row and the head, and later the table. The id must match the one used
// by goToTarget and addSectionMarkers, or links and print markers will miss the table.
void PageWriter::writeTableStart(QLatin1String id, const QString &caption,
                                 QLatin1String captionExtra, QLatin1String headAttributes)
{
    QTextStream &out = *m_out;
    // The span around the caption matters: addSectionMarkers takes the section's heading from the
    // first span in the caption. What captionExtra adds stands after that span and so stays out of
    // the heading.
    out << QLatin1String("<table id=\"") << id << QLatin1String("\" class=\"") << id
        << QLatin1String("\"><caption><span>") << caption << QLatin1String("</span>")
        << captionExtra << QLatin1String("</caption><colgroup><col/>");
    // One col element covers the four columns of a channel. The class carries the channel's id,
    // which gives style sheets and scripts a handle on all its cells at once.
    for (const auto &entry : m_model.devices)
        out << QStringLiteral("<col class=\"device%1\" span=\"4\"/>").arg(entry.first);
    // The attributes follow the tag name directly, so a text that is not empty has to begin with a
    // space. An empty one gives a plain thead.
    out << QLatin1String("</colgroup><thead") << headAttributes
        << QStringLiteral("><tr><th class=\"timeHeader absAnchor twoEm\" scope=\"col\" "
                          "rowspan=\"2\"><div class=\"bottomLeft\">%1</div></th>")
               .arg(QCoreApplication::translate("ReportConverter", "Time"));
}

// Walks the channels in the same order as the col elements of writeTableStart, and each cell spans
// the same four columns; both must stay so, or headers and columns drift apart. The class
// "hoverable" lets the head's resizer find names that are cut off. Name and serial number are
// escaped because they come from the report.
void PageWriter::writeChannelHeaders(QLatin1String classes, QLatin1String serialClasses)
{
    for (const auto &[id, device] : m_model.devices) {
        *m_out << QStringLiteral(
                      "<th class=\"%1\" scope=\"col\" colspan=\"4\" deviceId=\"%2\"><div "
                      "class=\"hoverable bottomLeft\">%3</div><span class=\"%4\">%5"
                      "</span></th>")
                      .arg(classes, QString::number(id), device.name.toHtmlEscaped(), serialClasses,
                           device.serialNumber.toHtmlEscaped());
    }
}

// Sets one width for the time column of all tables, so that they line up below each other. It is
// found from the texts that will really stand there, which is why the model has to be complete
// before this runs.
void PageWriter::writeTimeHeaderStyle()
{
    // Fetched once and handed to durationText, because the overload without a locale would ask the
    // translation manager again for every row, and a report can have many.
    const QLocale locale(korvane::utilities::TranslationManager::instance().locale());
    const QString nbsp = QStringLiteral("&#xA0;");
    int longest = 0;
    const auto measure = [&](double time) {
        const QString text = durationText(time, locale);
        // Each entity stands for one character on screen.
        const int length = text.size() - text.count(nbsp) * (nbsp.size() - 1);
        longest = std::max(longest, length);
    };
    for (const auto &entry : m_model.settingsHistory)
        measure(entry.first);
    for (const auto &entry : m_model.measuredValues.rows())
        measure(entry.first);
    for (const auto &entry : m_model.screenshots)
        measure(entry.first);

    // Two characters more than the longest time, as many as the plus sign and no-break space that
    // writeScreenshotsTable puts before its times. A longest time of 15 characters gives 17.
    int width = longest + 2;
    // The labels are measured after translation, so the width follows the language of the user
    // interface. Times need no such weighting, as each of their characters counts as one.
    for (const char *label : timeColumnLabels)
        width = std::max(width, widthInEx(trConverter(label)));
    // The pass/fail rows name their thresholds in this column too (long in some languages).
    if (!m_model.passFailThresholds.empty()) {
        for (const char *label : {QT_TRANSLATE_NOOP("ReportConverter", "PD Threshold:"),
                                  QT_TRANSLATE_NOOP("ReportConverter", "Voltage Threshold:")})
            width = std::max(width, widthInEx(trConverter(label)));
    }
    if (!m_model.incExtThresholds.empty()) {
        for (const char *label : {QT_TRANSLATE_NOOP("ReportConverter", "PD Threshold:"),
                                  QT_TRANSLATE_NOOP("ReportConverter", "Lock-in voltage:")})
            width = std::max(width, widthInEx(trConverter(label)));
    }

    *m_out << QStringLiteral(
                  "<style type=\"text/css\">th.timeHeader { width: %1.3ex !important; }</style>")
                  .arg(width);
}

// Each entry's class and the id it jumps to are the same word. goToTarget does nothing when the id
// is missing, so a renamed table leaves a dead entry without any error. The self-closed div
// elements and nested paragraphs rely on the page being parsed as XML; an HTML parser would nest
// them differently.
void PageWriter::writeTableOfContents()
{
    QTextStream &out = *m_out;
    out << QStringLiteral(
               "<div id=\"toc\">\n  <div class=\"menu_btn\">\n    <div class=\"toc_bar\" />\n"
               "    <div class=\"toc_bar\" />\n    <div class=\"toc_bar\" />\n  </div>\n"
               " <p class=\"top\">\n   <div onclick=\"window.scrollTo(0, 0); "
               "window.closeTableOfContents()\">%1</div>\n </p>\n"
               "  <p class=\"headData\">\n    <div onclick=\"window.goToTarget('headData')\">"
               "%2</div>\n  </p>\n  <p class=\"configuration\">\n    <div "
               "onclick=\"window.goToTarget('configuration')\">%3</div>\n  </p>\n"
               "  <p class=\"data\">\n    <div onclick=\"window.goToTarget('data')\">%4</div>\n"
               "  </p>")
               .arg(trConverter(QT_TRANSLATE_NOOP("ReportConverter", "Top of page")),
                    trConverter(QT_TRANSLATE_NOOP("ReportConverter", "General Info")),
                    trConverter(QT_TRANSLATE_NOOP("ReportConverter", "Calibration/Configuration")),
                    trConverter(QT_TRANSLATE_NOOP("ReportConverter", "Measured Values")));
    // The same condition as in writeScreenshotsTable: without screenshots there is no table to
    // jump to.
    if (!m_model.screenshots.empty()) {
        out << QStringLiteral("<p class=\"screenshots\">\n        <div "
                              "onclick=\"window.goToTarget('screenshots')\">%1</div></p>")
                   .arg(trConverter(QT_TRANSLATE_NOOP("ReportConverter", "Screenshots")));
    }
    // The paragraph "assessment" stays open here, because the diagram entries and the optional
    // ones below are its children. It is closed together with the menu at the end.
    out << QStringLiteral(
               "<p class=\"assessment\">\n    <div onclick=\"window.goToTarget('assessment')\">"
               "%1</div>\n      <p class=\"timeDiagrams\">\n        <div "
               "onclick=\"window.goToTarget('timeDiagrams')\">%2</div>\n      </p>\n"
               "      <p class=\"qvDiagrams\">\n        <div "
               "onclick=\"window.goToTarget('qvDiagrams')\">%3</div>\n      </p>")
               .arg(trConverter(QT_TRANSLATE_NOOP("ReportConverter", "Assessment")),
                    trConverter(QT_TRANSLATE_NOOP("ReportConverter", "PD(t)/V(t) diagrams")),
                    trConverter(QT_TRANSLATE_NOOP("ReportConverter", "PD(V) diagrams")));
    // The assessment's entries that only some reports have.
    const auto assessmentEntry = [&out](QLatin1String target, const char *text) {
        out << QStringLiteral("<p class=\"%1\">\n        <div onclick=\"window.goToTarget('%1')\">"
                              "%2</div>\n      </p>")
                   .arg(target, trConverter(text));
    };
    if (!m_model.passFailThresholds.empty()) {
        assessmentEntry(QLatin1String("passFailAssessment"),
                        QT_TRANSLATE_NOOP("ReportConverter", "Pass/Fail assessments"));
    }
    if (!m_model.incExtThresholds.empty()) {
        assessmentEntry(QLatin1String("incExtAssessment"),
                        QT_TRANSLATE_NOOP("ReportConverter", "Inception/Extinction voltages"));
    }
    out << QLatin1String("</p></div>");
    out.flush();
}

// Closes what writeDocumentHead opened, so it belongs after the last section.
void PageWriter::writeDocumentEnd()
{
    *m_out << QLatin1String("</div></body></html>");
    // QTextStream collects text in its own buffer; without the flush, the end of the page might
    // not yet have reached the device when the caller goes on to use it.
    m_out->flush();
}

} // namespace quillmere
