// Turns the report page into a page that needs no "report" scheme: opened from a file in any
// browser, with paging, table of contents and diagrams working.
#pragma once

#include <QByteArray>
#include <QString>

namespace StandalonePage {

/// Rewrites \a page (the converter's HTML) in place: the style sheet (its fonts and images as
/// data: URLs) and the page script become inline, every other quoted report:/// or qrc:/// URL
/// of a compiled-in file (the worker's import of the page script, the logo) becomes a data:
/// URL, and \a optionsDocument (the JSON the viewer hands the page) is applied when the page
/// has loaded. Returns an empty text on success, otherwise what went wrong.
QString inlineResources(QByteArray *page, const QByteArray &optionsDocument);

} // namespace StandalonePage
