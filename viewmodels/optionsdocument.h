// The JSON options document that the report page script applies.
#pragma once

#include <QSize>
#include <QString>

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

} // namespace OptionsDocument
