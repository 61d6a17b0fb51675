// Turns the report page into a page that needs no "report" scheme.
#include "standalonepage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QByteArray mimeType(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return "image/svg+xml";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("ttf"))
        return "font/ttf";
    if (suffix == QLatin1String("css"))
        return "text/css";
    if (suffix == QLatin1String("js"))
        return "text/javascript";
    return "application/octet-stream";
}

/// The compiled-in file that report:///PATH (or qrc:///PATH) names, as the scheme serves it.
bool readResource(const QByteArray &path, QByteArray *content, QString *problem)
{
    QFile file(QStringLiteral(":/") + QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("the page refers to /%1, which the tool does not hold")
                       .arg(QString::fromUtf8(path));
        return false;
    }
    *content = file.readAll();
    return true;
}

bool dataUrl(const QByteArray &path, QByteArray *url, QString *problem)
{
    QByteArray content;
    if (!readResource(path, &content, problem))
        return false;
    *url = "data:" + mimeType(QString::fromUtf8(path)) + ";base64," + content.toBase64();
    return true;
}

/// Replaces every match of \a pattern (whose first group is a resource path) in \a text with
/// \a before, the data: URL of that resource and \a after.
bool replaceWithDataUrls(QByteArray *text, const QRegularExpression &pattern,
                         const QByteArray &before, const QByteArray &after, QString *problem)
{
    const QString source = QString::fromUtf8(*text);
    QByteArray result;
    result.reserve(text->size());
    int last = 0;
    auto it = pattern.globalMatch(source);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QByteArray url;
        if (!dataUrl(match.captured(1).toUtf8(), &url, problem))
            return false;
        result += source.mid(last, match.capturedStart() - last).toUtf8();
        result += before + url + after;
        last = match.capturedEnd();
    }
    result += source.mid(last).toUtf8();
    *text = result;
    return true;
}

/// A path of report:/// or qrc:/// URLs: the letters of resource paths, nothing that could end
/// an attribute, a string or a CSS url().
const QString pathPattern = QStringLiteral("([A-Za-z0-9_./-]+)");

bool inlineStyleSheets(QByteArray *page, QString *problem)
{
    const QRegularExpression link(QStringLiteral("<link href=\"report:///") + pathPattern
                                  + QStringLiteral("\" rel=\"stylesheet\"/>"));
    const QRegularExpression cssUrl(QStringLiteral("url\\((?:report|qrc):///") + pathPattern
                                    + QStringLiteral("\\)"));
    QString source = QString::fromUtf8(*page);
    QRegularExpressionMatch match;
    while ((match = link.match(source)).hasMatch()) {
        QByteArray css;
        if (!readResource(match.captured(1).toUtf8(), &css, problem)
            || !replaceWithDataUrls(&css, cssUrl, "url(", ")", problem))
            return false;
        source.replace(match.capturedStart(), match.capturedLength(),
                       QStringLiteral("<style>") + QString::fromUtf8(css)
                           + QStringLiteral("</style>"));
    }
    *page = source.toUtf8();
    return true;
}

bool inlineScripts(QByteArray *page, QString *problem)
{
    const QRegularExpression script(
        QStringLiteral("<script type=\"text/javascript\" src=\"report:///") + pathPattern
        + QStringLiteral("\">\\s*</script>"));
    QString source = QString::fromUtf8(*page);
    QRegularExpressionMatch match;
    while ((match = script.match(source)).hasMatch()) {
        QByteArray code;
        if (!readResource(match.captured(1).toUtf8(), &code, problem))
            return false;
        // Nothing in the script may end the element early.
        code.replace("</script", "<\\/script");
        source.replace(match.capturedStart(), match.capturedLength(),
                       QStringLiteral("<script type=\"text/javascript\">") + QString::fromUtf8(code)
                           + QStringLiteral("</script>"));
    }
    *page = source.toUtf8();
    return true;
}

} // namespace

QString StandalonePage::inlineResources(QByteArray *page, const QByteArray &optionsDocument)
{
    QString problem;
    if (!inlineStyleSheets(page, &problem) || !inlineScripts(page, &problem))
        return problem;

    // The options, as the viewer applies them once the page has loaded (after the page's own
    // load handlers, which start the data-table worker).
    QByteArray options = optionsDocument;
    options.replace("</", "<\\/");
    const QByteArray apply = "<script type=\"text/javascript\">window.addEventListener(\"load\", "
                             "() => { applyOptions("
        + options + "); });</script>";
    const int bodyEnd = page->lastIndexOf("</body>");
    if (bodyEnd < 0)
        return QStringLiteral("the page has no end of its body");
    page->insert(bodyEnd, apply);

    // What is left: quoted URLs in scripts and attributes (the worker's importScripts() of the
    // page script, the logo of the options).
    const QRegularExpression quoted(QStringLiteral("\"(?:report|qrc):///") + pathPattern
                                    + QStringLiteral("\""));
    if (!replaceWithDataUrls(page, quoted, "\"", "\"", &problem))
        return problem;
    return {};
}
