/*
 * Turns one or more printed PDF files into the finished report using qpdf. finishReportPdf drives
 * the whole run: it loads the sources into one document, takes the section marker links off the
 * pages, stamps footers if wanted, repairs the fonts' character maps, adds the outline and
 * document information, and saves. The steps share the first source's QPDF object, which is
 * changed in memory and reaches the disk only in writeFile. Streams copied from other documents
 * may be read as late as that write, so the further sources and the drawn footers must stay alive
 * until then. Helpers report failure by a false result and a text, qpdf by exceptions;
 * finishReportPdf turns both into one error message.
 */
#include "pdffinisher.h"
#include "pdffinishlogging.h"
#include "pdfstamp.h"
#include "tounicoderepair.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QVariantMap>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <exception>
#include <memory>
#include <set>
#include <vector>

namespace {

// A marker's URI is this scheme, the section's id and, optionally, a question mark with the
// percent-encoded title: "quillmere-section:intro?Test%20data" gives the id "intro" and the title
// "Test data".
const char markerScheme[] = "quillmere-section:";

// The context here must stay the same as in the QT_TRANSLATE_NOOP marks of the callers, or the
// translations are not found.
QString trFinish(const char *text)
{
    return QCoreApplication::translate("PdfFinisher", text);
}

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

/// Writes what QPDFWriter produces into a device (the temporary file of a QSaveFile).
class DevicePipeline : public Pipeline
{
public:
    // The null next pipeline makes this the end of qpdf's chain. The device is borrowed and must
    // outlive this object.
    explicit DevicePipeline(QIODevice *device)
        : Pipeline("report PDF file", nullptr), m_device(device)
    { }

    // The interface returns nothing, so a short write is remembered in m_failed and later data is
    // dropped; writeFile asks failed() before it commits.
    void write(unsigned char const *data, size_t length) override
    {
        if (m_failed)
            return;
        const qint64 written
            = m_device->write(reinterpret_cast<const char *>(data), qint64(length));
        m_failed = written != qint64(length);
    }
    void finish() override { }
    bool failed() const { return m_failed; }

private:
    QIODevice *m_device;
    bool m_failed = false;
};

/// The section that a marker link stands for; false for any other annotation.
bool sectionFromAnnotation(QPDFObjectHandle annotation, PdfSection *section)
{
    if (!annotation.isDictionary() || !annotation.getKey("/Subtype").isNameAndEquals("/Link"))
        return false;
    QPDFObjectHandle action = annotation.getKey("/A");
    // Links that jump inside the document have no URI text and end here, so they stay on the page.
    if (!action.isDictionary() || !action.getKey("/URI").isString())
        return false;
    const QString uri = fromUtf8(action.getKey("/URI").getStringValue());
    if (!uri.startsWith(QLatin1String(markerScheme)))
        return false;
    const QString rest = uri.mid(int(qstrlen(markerScheme)));
    const int query = rest.indexOf(QLatin1Char('?'));
    // Without a question mark the index is -1, and left(-1) returns the whole text, so all of it
    // becomes the id.
    section->id = rest.left(query);
    // The title is decoded only after the split, so an encoded question mark (%3F) in it does not
    // cut it short.
    section->title
        = query < 0 ? QString() : QUrl::fromPercentEncoding(rest.mid(query + 1).toUtf8()).trimmed();
    section->top = 0;
    QPDFObjectHandle rect = annotation.getKey("/Rect");
    if (rect.isRectangle()) {
        const QPDFObjectHandle::Rectangle box = rect.getArrayAsRectangle();
        // PDF coordinates grow upwards, so the larger y value is the upper edge. A marker without
        // a usable rectangle keeps 0, the height of the page's bottom in the usual case.
        section->top = std::max(box.ury, box.lly);
    }
    // A marker without an id counts as an ordinary annotation. The section may be partly filled by
    // then, so callers use it only on true.
    return !section->id.isEmpty();
}

/// Collects the section markers of \a pages and, when \a remove is set, takes them off the
/// pages (they are no links a reader should see).
QVector<PdfSection> collectSections(std::vector<QPDFPageObjectHelper> &pages, bool remove)
{
    QVector<PdfSection> sections;
    for (size_t index = 0; index < pages.size(); ++index) {
        QPDFObjectHandle page = pages[index].getObjectHandle();
        QPDFObjectHandle annotations = page.getKey("/Annots");
        if (!annotations.isArray())
            continue;
        std::vector<QPDFObjectHandle> kept;
        for (QPDFObjectHandle annotation : annotations.getArrayAsVector()) {
            PdfSection section;
            if (sectionFromAnnotation(annotation, &section)) {
                section.pageIndex = int(index);
                sections.append(section);
            } else {
                kept.push_back(annotation);
            }
        }
        // A page without markers keeps its annotation array untouched.
        if (!remove || kept.size() == size_t(annotations.getArrayNItems()))
            continue;
        if (kept.empty())
            page.removeKey("/Annots");
        else
            page.replaceKey("/Annots", QPDFObjectHandle::newArray(kept));
    }
    // In reading order; a section printed twice (a repeated caption) counts where it starts.
    std::stable_sort(
        sections.begin(), sections.end(), [](const PdfSection &a, const PdfSection &b) {
            // Pages ascend but heights descend, because a larger top is higher on the page: tops
            // 700 and 300 on page 0 and 750 on page 1 come out in just that order. Markers at
            // equal height keep the order they were found in.
            return a.pageIndex != b.pageIndex ? a.pageIndex < b.pageIndex : a.top > b.top;
        });
    QVector<PdfSection> unique;
    for (const PdfSection &section : qAsConst(sections)) {
        // The list is sorted by now, so the first entry with an id is the earliest one and later
        // ones are dropped.
        const bool seen = std::any_of(unique.cbegin(), unique.cend(),
                                      [&](const PdfSection &s) { return s.id == section.id; });
        if (!seen)
            unique.append(section);
    }
    return unique;
}

// Size in PDF units. The corners are subtracted because a media box need not start at 0,0: one
// from 10,10 to 605,852 is 595 by 842.
QSizeF pageSize(QPDFPageObjectHelper &page)
{
    const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
    return QSizeF(box.urx - box.llx, box.ury - box.lly);
}

/// Lays page \a stamp of the stamp document over \a page.
void overlay(QPDF &pdf, QPDFPageObjectHelper &page, QPDFPageObjectHelper &stamp)
{
    // The form is copied into the target document first, since an object of another QPDF cannot be
    // referenced directly. Its stream data may still be read from the stamp document when the file
    // is written.
    QPDFObjectHandle form = pdf.copyForeignObject(stamp.getFormXObjectForPage());
    QPDFObjectHandle pageObject = page.getObjectHandle();
    // Copies, so that resources shared between pages receive no names of other pages.
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    // Only the two levels that change are copied, the resource dictionary and its /XObject entry;
    // fonts and the other entries stay shared. The page then gets its own /Resources, which also
    // takes precedence over inherited ones.
    resources
        = resources.isDictionary() ? resources.shallowCopy() : QPDFObjectHandle::newDictionary();
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    xobjects = xobjects.isDictionary() ? xobjects.shallowCopy() : QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", xobjects);
    pageObject.replaceKey("/Resources", resources);

    int suffix = 1;
    // Tries /QmFooter1, /QmFooter2 and so on until a name is free, so no resource of the printed
    // page is replaced.
    const std::string name = resources.getUniqueResourceName("/QmFooter", suffix);
    xobjects.replaceKey(name, form);
    const std::string placement
        = page.placeFormXObject(form, name, page.getMediaBox().getArrayAsRectangle());
    // The printed content keeps its graphics state to itself.
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, "q\n"), true);
    // The page's content now runs as q, printed content, Q, footer. Without the Q, a scale or
    // offset left over from printing would also move the footer. The leading line break keeps Q
    // apart from the last printed operator.
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, "\nQ\n" + placement), false);
}

/// The drawn footers; qpdf reads the bytes in place until the finished file is written.
struct StampDocument
{
    // Declared before pdf so that it is destroyed after it; the document points into these bytes.
    QByteArray bytes;
    std::unique_ptr<QPDF> pdf;
};

// Draws a second PDF with one stamp page for each report page and lays them over the report pair
// by pair. The caller owns stampDocument and must keep it until the report is written.
bool stampPages(QPDF &pdf, std::vector<QPDFPageObjectHelper> &pages,
                const PdfFinishOptions &options, StampDocument *stampDocument, QString *error)
{
    QVector<PdfStampPage> stamps;
    // Stays empty when only the incomplete mark is wanted; the page number is left out then too.
    const QString identity = options.pageFooter ? pdfIdentityLine(options) : QString();
    const int count = int(pages.size());
    for (int index = 0; index < count; ++index) {
        PdfStampPage stamp;
        stamp.size = pageSize(pages[size_t(index)]);
        stamp.identity = identity;
        if (options.pageFooter)
            stamp.pageNumber = trFinish(QT_TRANSLATE_NOOP("PdfFinisher", "Page %1 of %2"))
                                   .arg(index + 1)
                                   .arg(count);
        if (options.incomplete)
            stamp.mark = trFinish(QT_TRANSLATE_NOOP("PdfFinisher", "Incomplete report"));
        stamps.append(stamp);
    }
    // Stored with the caller before parsing, because processMemoryFile keeps a pointer to the data
    // and makes no copy.
    stampDocument->bytes = drawPdfStampPages(stamps, options.language);
    const QByteArray &drawn = stampDocument->bytes;
    if (drawn.isEmpty()) {
        *error = QStringLiteral("the page footers could not be drawn");
        return false;
    }
    auto stampPdf = std::make_unique<QPDF>();
    stampPdf->setSuppressWarnings(true);
    stampPdf->processMemoryFile("page footers", drawn.constData(), size_t(drawn.size()));
    std::vector<QPDFPageObjectHelper> stampPagesList
        = QPDFPageDocumentHelper(*stampPdf).getAllPages();
    // Checked before the first overlay, so the loop below can index both lists alike and a
    // mismatch leaves no page half stamped.
    if (stampPagesList.size() != pages.size()) {
        *error = QStringLiteral("the page footers do not match the pages");
        return false;
    }
    for (size_t index = 0; index < pages.size(); ++index)
        overlay(pdf, pages[index], stampPagesList[index]);
    // Handed over only after all overlays succeeded; the early returns above may drop the local
    // document because nothing refers to it yet.
    stampDocument->pdf = std::move(stampPdf);
    return true;
}

// Builds a flat outline with one entry per section. pages must be the list the sections were
// collected from, since pageIndex points into it. A section with top 700 gets a destination at
// 712; the nulls beside it leave the viewer's horizontal position and zoom as they are.
void writeOutline(QPDF &pdf, std::vector<QPDFPageObjectHelper> &pages,
                  const QVector<PdfSection> &sections)
{
    QPDFObjectHandle root = pdf.getRoot();
    if (sections.isEmpty())
        return;
    // The outline and its items are indirect objects because they refer to each other in circles
    // through /Parent, /Prev and /Next.
    QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    std::vector<QPDFObjectHandle> items;
    for (const PdfSection &section : sections) {
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        const QString title = section.title.isEmpty() ? section.id : section.title;
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(utf8(title)));
        item.replaceKey("/Parent", outlines);
        // Opens the page with the heading at the top of the window, a little above it.
        item.replaceKey(
            "/Dest",
            QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle> {
                pages[size_t(section.pageIndex)].getObjectHandle(),
                QPDFObjectHandle::newName("/XYZ"), QPDFObjectHandle::newNull(),
                QPDFObjectHandle::newReal(section.top + 12, 2), QPDFObjectHandle::newNull()}));
        // Links the new item with the one before it in both directions; the first item gets no
        // /Prev and the last no /Next.
        if (!items.empty()) {
            item.replaceKey("/Prev", items.back());
            items.back().replaceKey("/Next", item);
        }
        items.push_back(item);
    }
    outlines.replaceKey("/First", items.front());
    outlines.replaceKey("/Last", items.back());
    // A positive count marks the entries as visible; with no nested items it is simply their
    // number.
    outlines.replaceKey("/Count",
                        QPDFObjectHandle::newInteger(static_cast<long long>(items.size())));
    root.replaceKey("/Outlines", outlines);
    root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

/// Gives the fonts' character maps the ideographs the text holds instead of radicals.
void repairCharacterMaps(QPDF &pdf)
{
    std::set<QPDFObjGen> done;
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font"))
            continue;
        QPDFObjectHandle map = object.getKey("/ToUnicode");
        // Several fonts can share one map, so its object id is remembered and each stream is
        // handled once.
        if (!map.isStream() || !done.insert(map.getObjGen()).second)
            continue;
        // Decodes the stream's filters, since the repair works on the plain text of the map.
        const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
        const QByteArray cmap(reinterpret_cast<const char *>(data->getBuffer()),
                              int(data->getSize()));
        bool changed = false;
        const QByteArray repaired = repairToUnicodeMap(cmap, &changed);
        // The new data is plain text, hence the null filter and parameters; QPDFWriter compresses
        // it again on writing. An unchanged map keeps its original stream.
        if (changed)
            map.replaceStreamData(repaired.toStdString(), QPDFObjectHandle::newNull(),
                                  QPDFObjectHandle::newNull());
    }
}

void writeInformation(QPDF &pdf, const PdfFinishOptions &options)
{
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    // An empty value removes the key, so nothing the printing engine put there remains under it.
    const auto set = [&info](const char *key, const QString &value) {
        if (value.isEmpty())
            info.removeKey(key);
        else
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(utf8(value)));
    };
    // Read before /Producer is replaced below, so that the printing engine stays named in front of
    // qpdf.
    const QString printer = info.getKey("/Producer").isString()
        ? fromUtf8(info.getKey("/Producer").getUTF8Value())
        : QString();
    // The title "Report" with order number "A-17" becomes "Report – A-17"; if only one of them is
    // set, it stands alone.
    QString title = options.title;
    if (!options.orderNumber.isEmpty())
        title = title.isEmpty() ? options.orderNumber
                                : QStringLiteral("%1 \u2013 %2").arg(title, options.orderNumber);
    set("/Title", title);
    set("/Author", options.operatorName);
    set("/Subject", pdfIdentityLine(options));
    set("/Creator", QStringLiteral("Quillmere Report Viewer " QUILLMERE_VERSION));
    const QString qpdf = QStringLiteral("qpdf %1").arg(fromUtf8(QPDF::QPDFVersion()));
    set("/Producer", printer.isEmpty() ? qpdf : QStringLiteral("%1, %2").arg(printer, qpdf));

    if (!options.language.isEmpty())
        pdf.getRoot().replaceKey("/Lang",
                                 QPDFObjectHandle::newUnicodeString(utf8(options.language)));
}

bool writeFile(QPDF &pdf, const QString &target, QString *error)
{
    // QSaveFile writes beside the target and renames into place on commit; a new file gets
    // 0666 less the umask, an existing one keeps its mode.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("the PDF file %1 could not be written: %2")
                     .arg(target, file.errorString());
        return false;
    }
    DevicePipeline pipeline(&file);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.setCompressStreams(true);
    writer.write();
    // A short write is tested first, so a truncated file is never committed. Without a commit,
    // QSaveFile discards its temporary file and an existing target stays as it was; the same
    // happens when qpdf throws.
    if (pipeline.failed() || !file.commit()) {
        *error = QStringLiteral("the PDF file %1 could not be written: %2")
                     .arg(target, file.errorString());
        return false;
    }
    return true;
}

// Opens each source in order and appends the pages of the later ones to the first, which becomes
// the report: files of 2 and 3 pages give 5. The caller must keep all documents until writing, as
// appended pages may still draw on their source.
bool loadSources(const QStringList &sourcePdfs, std::vector<std::unique_ptr<QPDF>> *documents,
                 QString *error)
{
    if (sourcePdfs.isEmpty()) {
        *error = QStringLiteral("there are no printed pages to finish");
        return false;
    }
    for (const QString &source : sourcePdfs) {
        if (!QFileInfo(source).isFile()) {
            *error = QStringLiteral("the printed PDF file %1 does not exist").arg(source);
            return false;
        }
        auto document = std::make_unique<QPDF>();
        document->setSuppressWarnings(true);
        document->processFile(QFile::encodeName(source).constData());
        documents->push_back(std::move(document));
    }
    // Every further document's pages follow the first one's.
    QPDFPageDocumentHelper first(*documents->front());
    for (size_t index = 1; index < documents->size(); ++index) {
        for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(*(*documents)[index]).getAllPages())
            first.addPage(page, false);
    }
    return true;
}

} // namespace

// The script's result is an object whose keys must match those read by fromPageData. An element
// missing from the page gives an empty text instead of an error.
QString PdfFinishOptions::pageDataScript()
{
    return QStringLiteral(
        "(function () {"
        "  const cell = id => { const e = document.querySelector('#' + id + ' td');"
        "                       return e ? e.textContent.trim() : ''; };"
        "  const title = document.querySelector('#body > h1');"
        "  return { orderNumber: cell('head_orderno'), specimen: cell('head_specimen'),"
        "           testDate: cell('head_testdate'), operatorName: cell('head_operator'),"
        "           title: title ? title.textContent.trim() : '',"
        "           language: document.documentElement.lang || '',"
        "           incomplete: document.querySelector('.readingIncomplete') !== null };"
        "})()");
}

// Anything but a map, or a missing key, yields empty texts and false. pageFooter does not come
// from the page and is left for the caller to set.
PdfFinishOptions PdfFinishOptions::fromPageData(const QVariant &data)
{
    const QVariantMap map = data.toMap();
    PdfFinishOptions options;
    options.orderNumber = map.value(QStringLiteral("orderNumber")).toString();
    options.specimen = map.value(QStringLiteral("specimen")).toString();
    options.testDate = map.value(QStringLiteral("testDate")).toString();
    options.operatorName = map.value(QStringLiteral("operatorName")).toString();
    options.title = map.value(QStringLiteral("title")).toString();
    options.language = map.value(QStringLiteral("language")).toString();
    options.incomplete = map.value(QStringLiteral("incomplete")).toBool();
    return options;
}

// Joins the labelled values that are not empty, for the footer and for /Subject alike. With only
// an order number 17 the untranslated line is "Order No.: 17"; with no values it is empty.
QString pdfIdentityLine(const PdfFinishOptions &options)
{
    QStringList parts;
    const auto add = [&parts](const char *label, const QString &value) {
        if (!value.isEmpty())
            parts << QStringLiteral("%1: %2").arg(
                QCoreApplication::translate("ReportConverter", label), value);
    };
    add(QT_TRANSLATE_NOOP("ReportConverter", "Order No."), options.orderNumber);
    add(QT_TRANSLATE_NOOP("ReportConverter", "Specimen No. and Type"), options.specimen);
    add(QT_TRANSLATE_NOOP("ReportConverter", "Test Date"), options.testDate);
    return parts.join(QStringLiteral("  \u00b7  "));
}

bool finishReportPdf(const QStringList &sourcePdfs, const PdfFinishOptions &options,
                     const QString &target, QString *error)
{
    QString problem;
    try {
        // Declared outside the steps that fill it, as stamps is below, so both outlive the call to
        // writeFile.
        std::vector<std::unique_ptr<QPDF>> documents;
        if (loadSources(sourcePdfs, &documents, &problem)) {
            QPDF &pdf = *documents.front();
            std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
            // Markers are always taken off, footer or not, and before stamping changes the pages.
            const QVector<PdfSection> sections = collectSections(pages, true);
            StampDocument stamps;
            // Counts as success when neither footer nor mark is wanted.
            const bool stamped = !(options.pageFooter || options.incomplete)
                || stampPages(pdf, pages, options, &stamps, &problem);
            if (stamped) {
                // Runs after stamping, so the fonts that came with the footers are covered too.
                repairCharacterMaps(pdf);
                writeOutline(pdf, pages, sections);
                writeInformation(pdf, options);
                if (writeFile(pdf, target, &problem))
                    return true;
            }
        }
    } catch (const std::exception &exception) {
        problem = QStringLiteral("the printed PDF could not be processed: %1")
                      .arg(QString::fromLocal8Bit(exception.what()));
    }
    // Reached only on failure, either by a false result or by an exception; error may be null.
    qCInfo(lcPdfFinish) << "finishing" << target << "failed:" << problem;
    if (error)
        *error = problem;
    return false;
}

bool finishReportPdf(const QString &enginePdf, const PdfFinishOptions &options,
                     const QString &target, QString *error)
{
    return finishReportPdf(QStringList {enginePdf}, options, target, error);
}

// Reads the markers without changing or saving the document. An empty list means no markers or a
// failure; error is written only on failure, so the caller should clear it beforehand to tell them
// apart.
QVector<PdfSection> readPdfSectionMarkers(const QString &pdfFile, QString *error)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(pdfFile).constData());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        return collectSections(pages, false);
    } catch (const std::exception &exception) {
        if (error)
            *error = QStringLiteral("%1 could not be read: %2")
                         .arg(pdfFile, QString::fromLocal8Bit(exception.what()));
    }
    return {};
}
