// The JSON options document that the report page script applies.
#include "optionsdocument.h"
#include "reportoptionsviewmodel.h"

#include "translationmanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QUrl>
#include <QVariantMap>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace OptionsDocument {

namespace {

using Position = ReportOptionsViewModel::CompanyLogoPosition;

// Tells logoSpacing() which extent of the logo the page must keep clear: the width for a logo
// centred on the left or right edge, the height for one along the top or bottom.
enum class SpacingKind { Width, Height };

// CSS values for one logo position. spacingKey must be one of the four padding keys that build()
// loops over; with another name, no side would get the spacing.
struct LogoPlacement
{
    const char *top;
    const char *left;
    const char *right;
    const char *bottom;
    const char *transform;
    const char *spacingKey;
    SpacingKind spacingKind;
};

// "auto" leaves the opposite edge free, so the logo keeps its own size. A centred logo starts at
// 50% and is moved back by half its own extent: at TOPCENTER, left "50%" puts the logo's left edge
// in the middle, and translateX(-50%) then brings its centre there.
LogoPlacement placementFor(Position position)
{
    switch (position) {
    case Position::TOPRIGHT:
        return {"0", "auto", "0", "auto", "", "paddingTop", SpacingKind::Height};
    case Position::CENTERRIGHT:
        return {"50%", "auto", "0", "auto", "translateY(-50%)", "paddingRight", SpacingKind::Width};
    case Position::BOTTOMRIGHT:
        return {"auto", "auto", "0", "0", "", "paddingBottom", SpacingKind::Height};
    case Position::BOTTOMCENTER:
        return {
            "auto", "50%", "auto", "0", "translateX(-50%)", "paddingBottom", SpacingKind::Height};
    case Position::BOTTOMLEFT:
        return {"auto", "0", "auto", "0", "", "paddingBottom", SpacingKind::Height};
    case Position::CENTERLEFT:
        return {"50%", "0", "auto", "auto", "translateY(-50%)", "paddingLeft", SpacingKind::Width};
    case Position::TOPLEFT:
        return {"0", "0", "auto", "auto", "", "paddingTop", SpacingKind::Height};
    case Position::TOPCENTER:
        return {"0", "50%", "auto", "auto", "translateX(-50%)", "paddingTop", SpacingKind::Height};
    }
    // Reached only by a value outside the enum; the logo then goes to the top right.
    return {"0", "auto", "0", "auto", "", "paddingTop", SpacingKind::Height};
}

QString logoFileName(const QUrl &logoUrl)
{
    const QString localFile = logoUrl.toLocalFile();
    if (!localFile.isEmpty())
        return localFile;
    return logoUrl.toString(QUrl::FullyEncoded)
        .replace(QLatin1String("qrc:///"), QLatin1String(":/"));
}

// The padding is the logo's extent plus a tenth, in the same percentage unit as its width, because
// CSS measures vertical paddings against the container's width too. With width 20 and an image of
// 400 x 200, the ratio is 2: a side position gets 20 * 1.1 = "22%", a top or bottom one 20 / 2 *
// 1.1 = "11%".
QString logoSpacing(const ReportOptionsViewModel &options, SpacingKind kind)
{
    const double width = options.companyLogoWidth();
    if (kind == SpacingKind::Width)
        return numberText(width * 1.1) + QLatin1Char('%');
    // A logo that cannot be read, or that does not decode, has no height to keep clear.
    const QSize size = logoSize(options.companyLogoUrl());
    // Also true when one side was rounded to 0, so the ratio below never divides by zero.
    if (size.isEmpty())
        return QStringLiteral("0");
    const double ratio = static_cast<double>(size.width()) / static_cast<double>(size.height());
    return numberText(width / ratio * 1.1) + QLatin1Char('%');
}

} // namespace

// QString::number() ignores the user's locale, so the text has a point even where the language
// writes a comma; 33.333333 gives "33.3333".
QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

QSize logoSize(const QUrl &logoUrl)
{
    QFile file(logoFileName(logoUrl));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The image format is detected from the bytes, so the file's suffix does not matter.
    const QImage image = QImage::fromData(file.readAll());
    if (image.isNull())
        return {};
    // Stored pixels are divided by the image's pixel ratio: 300 x 100 pixels at ratio 2 count as
    // 150 x 50.
    const double ratio = image.devicePixelRatio();
    return QSize(static_cast<int>(std::lround(image.width() / ratio)),
                 static_cast<int>(std::lround(image.height() / ratio)));
}

// Gathers the options in a map and serialises it at the end. For a top or bottom logo each call
// reads and decodes the image file again, through logoSpacing().
QString build(const ReportOptionsViewModel &options)
{
    const LogoPlacement placement = placementFor(options.companyLogoPosition());
    const QString spacing = logoSpacing(options, placement.spacingKind);

    QVariantMap document;
    document.insert(QStringLiteral("showHeadData"), options.displayGeneralInfo());
    document.insert(QStringLiteral("showConfig"), options.displayCalibConfigTable());
    document.insert(QStringLiteral("showIecCompliance"), options.displayIec60270Compliance());
    document.insert(QStringLiteral("showIeeeCompliance"), options.displayIeeeC57113Compliance());
    document.insert(QStringLiteral("showData"), options.displayMeasuredValuesTable());
    document.insert(QStringLiteral("showScreenshots"), options.displayScreenshotsTable());
    document.insert(QStringLiteral("showAssessments"), options.displayAssessmentsTable());
    document.insert(QStringLiteral("showTimeDiagrams"),
                    options.displayAssessmentsTableTimeDiagrams());
    document.insert(QStringLiteral("showQVDiagrams"), options.displayAssessmentsTableQVDiagrams());
    document.insert(QStringLiteral("showPassFailAssessments"),
                    options.displayAssessmentsTablePassFail());
    document.insert(QStringLiteral("showIncExtAssessments"),
                    options.displayAssessmentsTableIncExt());
    document.insert(QStringLiteral("showQIec"), options.displayQIec());
    document.insert(QStringLiteral("showV"), options.displayVRms());
    document.insert(QStringLiteral("showRIV"), options.displayRIV());

    document.insert(QStringLiteral("logoUrl"),
                    options.companyLogoUrl().toString(QUrl::FullyEncoded));
    // The outer QString makes a finished string of the sum, which can be a string builder
    // expression that QVariant does not take.
    document.insert(QStringLiteral("logoWidth"),
                    QString(numberText(options.companyLogoWidth()) + QLatin1Char('%')));
    document.insert(QStringLiteral("logoTop"), QLatin1String(placement.top));
    document.insert(QStringLiteral("logoLeft"), QLatin1String(placement.left));
    document.insert(QStringLiteral("logoRight"), QLatin1String(placement.right));
    document.insert(QStringLiteral("logoBottom"), QLatin1String(placement.bottom));
    document.insert(QStringLiteral("logoTransform"), QLatin1String(placement.transform));
    // All four sides are written, so a side padded for an earlier position returns to "0" when the
    // logo moves. TOPLEFT, for example, fills paddingTop and sets the other three to "0".
    for (const char *key : {"paddingTop", "paddingBottom", "paddingLeft", "paddingRight"}) {
        const bool chosen = qstrcmp(key, placement.spacingKey) == 0;
        document.insert(QLatin1String(key), chosen ? spacing : QStringLiteral("0"));
    }

    document.insert(QStringLiteral("printFontSize"), options.pdfPointSize());
    document.insert(QStringLiteral("perChannelSettings"), options.perChannelSettings());
    document.insert(QStringLiteral("deviceOrder"),
                    QJsonArray::fromVariantList(options.deviceOrder()));
    document.insert(QStringLiteral("updateGeneratedHtml"), options.exposeGeneratedHtml());
    // Positions 0..4 of the five sections. The keys differ from the property names used for
    // storing the same values.
    document.insert(QStringLiteral("order"),
                    QVariantMap {{QStringLiteral("headData"), options.generalInfoOrder()},
                                 {QStringLiteral("configuration"), options.calibConfigOrder()},
                                 {QStringLiteral("data"), options.measuredValuesOrder()},
                                 {QStringLiteral("screenshots"), options.screenshotsOrder()},
                                 {QStringLiteral("assessment"), options.assessmentsOrder()}});

    // A free function has no tr(), so the context is given by hand. Context and comment must match
    // the translation entry, otherwise the English text is returned.
    document.insert(QStringLiteral("previousString"),
                    QCoreApplication::translate("ReportOptionsViewModel", "Previous",
                                                "previous page in measured data table"));
    document.insert(QStringLiteral("nextString"),
                    QCoreApplication::translate("ReportOptionsViewModel", "Next",
                                                "next page in measured data table"));
    // The places stay unfilled here; problemWithTexts() insists on the same three for a document
    // from outside.
    document.insert(
        QStringLiteral("showingString"),
        QCoreApplication::translate("ReportOptionsViewModel", "Showing %1 to %2 of %3 entries."));
    document.insert(QStringLiteral("goToPage"),
                    QCoreApplication::translate("ReportOptionsViewModel", "Go to page..."));

    // The decimal point follows the language chosen in the program, which can differ from the
    // system's.
    const QLocale locale(korvane::utilities::TranslationManager::instance().locale());
    document.insert(QStringLiteral("decimalPoint"), QString(locale.decimalPoint()));

    return QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(document)).toJson(QJsonDocument::Compact));
}

// Returns the first problem found. A missing key reads as an empty text: that fails for
// decimalPoint and showingString but passes for the other three pager texts.
QString problemWithTexts(const QJsonObject &document)
{
    const QString decimalPoint = document.value(QLatin1String("decimalPoint")).toString();
    // isPunct() accepts &, " and ', so markup characters need a test of their own.
    const bool markup = decimalPoint.contains(QRegularExpression(QStringLiteral("[<>&\"']")));
    // The size is tested first, because at(0) needs a character to look at.
    if (decimalPoint.size() != 1 || !decimalPoint.at(0).isPunct() || markup)
        return QStringLiteral("the option \"decimalPoint\" must be one punctuation character "
                              "such as \".\" or \",\"");
    constexpr int MaximumTextLength = 200;
    for (const char *key : {"previousString", "nextString", "showingString", "goToPage"}) {
        const QString text = document.value(QLatin1String(key)).toString();
        // The control category covers line breaks and tabs, the format category invisible
        // characters such as text direction marks.
        const bool control = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        });
        if (text.size() > MaximumTextLength || control)
            return QStringLiteral("the option \"%1\" must be a line of at most %2 characters")
                .arg(QLatin1String(key))
                .arg(MaximumTextLength);
    }
    const QString showing = document.value(QLatin1String("showingString")).toString();
    // Only the presence of each place is checked, so a translation may put them in another order.
    for (const char *place : {"%1", "%2", "%3"}) {
        if (!showing.contains(QLatin1String(place)))
            return QStringLiteral("the option \"showingString\" must hold %1, %2 and %3");
    }
    return {};
}

} // namespace OptionsDocument
