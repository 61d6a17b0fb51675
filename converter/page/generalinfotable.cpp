// The General Information table, written as soon as the test information has been read.
#include "pagewriter.h"
#include "quantity.h"
#include "reportformatting.h"
#include "timespan.h"
#include "valueformatter.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Builds the head table from the optional test information, in a fixed order: text fields, date,
// voltage, duration, then custom fields. Fields without a value get no row. The row helper inserts
// its arguments unescaped, so callers must escape text from the report first, while headings come
// from the translation helper.
QString row(const QString &id, const QString &header, const QString &value)
{
    return QStringLiteral("<tr id=\"%1\"><th>%2</th><td>%3</td></tr>").arg(id, header, value);
}

// The context has to be the one given to QT_TRANSLATE_NOOP, which only marks a text for
// extraction. If no translation is found, the source text itself is returned.
QString trConverter(const char *sourceText)
{
    return QCoreApplication::translate("ReportConverter", sourceText);
}

} // namespace

namespace quillmere {

void PageWriter::writeGeneralInfoTable()
{
    // Without test information the whole table is omitted, caption included.
    if (!m_model.testInfo)
        return;
    const quillmere::TestInfo &info = *m_model.testInfo;
    QTextStream &out = *m_out;
    namespace quantities = korvane::variables::quantities;

    out << QStringLiteral("<table id=\"headData\" class=\"headData\"><caption><span>%1</span>"
                          "</caption><tbody>")
               .arg(trConverter(QT_TRANSLATE_NOOP("ReportConverter", "General Information")));

    // The text fields, each row shown only when the report gives it.
    const struct
    {
        const char *id;
        const char *header;
        // Refers to the string inside the test information without copying it, so the array must
        // not outlive that object.
        const QString &value;
    } textRows[] = {
        {"head_orderno", QT_TRANSLATE_NOOP("ReportConverter", "Order No."), info.orderNumber},
        {"head_specimen", QT_TRANSLATE_NOOP("ReportConverter", "Specimen No. and Type"),
         info.specimenNumberAndType},
        {"head_customer", QT_TRANSLATE_NOOP("ReportConverter", "Customer"), info.customer},
        {"head_operator", QT_TRANSLATE_NOOP("ReportConverter", "Operator"), info.operatorName},
    };
    for (const auto &text : textRows) {
        if (!text.value.isEmpty()) {
            out << row(QLatin1String(text.id), trConverter(text.header),
                       text.value.toHtmlEscaped());
        }
    }
    // The date pattern is itself translated, so a translation can change the order of day, month
    // and year.
    if (info.reportDate) {
        //: Date format of the test date (QDate::toString pattern).
        const QString format = trConverter(QT_TRANSLATE_NOOP("ReportConverter", "yyyy-MM-dd"));
        out << row(QStringLiteral("head_testdate"),
                   trConverter(QT_TRANSLATE_NOOP("ReportConverter", "Test Date")),
                   info.reportDate->toString(format));
    }
    if (info.testVoltage) {
        const auto formatter = makeReportFormatter(quantities::Voltage, 0, 4, 3);
        out << row(QStringLiteral("head_testvoltage"),
                   trConverter(QT_TRANSLATE_NOOP("ReportConverter", "Test Voltage")),
                   formatter->format(QVariant(*info.testVoltage)));
    }
    if (info.testDuration) {
        // Registers the type before the duration is wrapped in a QVariant and formatted; keep this
        // order.
        korvane::utilities::registerTimespanMetaType();
        const auto formatter = makeReportFormatter(quantities::Time, 0, 4, 3);
        out << row(QStringLiteral("head_testduration"),
                   trConverter(QT_TRANSLATE_NOOP("ReportConverter", "Test Duration")),
                   formatter->format(QVariant::fromValue(*info.testDuration)));
    }
    // The row id comes from the field's own index, not its position: index 7 gives "head_custom7"
    // even if it is the first. Unlike the text fields, a custom field with an empty value keeps
    // its row. The label is escaped too, as it comes from the report.
    for (const auto &[index, field] : info.customFields) {
        out << QStringLiteral("<tr id=\"head_custom%1\"><th>%2</th><td>%3</td></tr>")
                   .arg(QString::number(index), field.label.toHtmlEscaped(),
                        field.value.toHtmlEscaped());
    }
    out << QLatin1String("</tbody></table>");
    out.flush();
}

} // namespace quillmere
