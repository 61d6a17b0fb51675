// The JSON options document that the report page script applies.
#pragma once

#include <QSize>
#include <QString>

class QJsonObject;
class QUrl;
class ReportOptionsViewModel;

namespace OptionsDocument {

/// The document for the current options and language, written compact.
QString build(const ReportOptionsViewModel &options);

/// A number as the page expects it: general format, 6 significant digits, decimal point.
QString numberText(double value);

/// The logo image's size in device-independent pixels; empty when the file cannot be opened or
/// does not decode. The default resource logo ("qrc:///...") is read from the resources.
QSize logoSize(const QUrl &logoUrl);

/// What is wrong with the texts of an options document given from outside (an options file),
/// judged as the options dialog would: the decimal point is one punctuation character that is
/// no markup, the pager texts are short lines without control characters and the "Showing"
/// text keeps its three places. An empty text when they are fine.
QString problemWithTexts(const QJsonObject &document);

} // namespace OptionsDocument
