// Every choice the user makes about the report page and its exports.
#pragma once

#include "persistable.h"

#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <array>

// Holds the report page's display choices as Qt properties: QML reads them through getters, writes
// them through slots and learns of changes from the notify signals. Several properties share a
// signal where one stored value has two faces, such as an index and its enumeration value.
// ReportViewModel owns an instance, reads the CSV, PDF and per-channel choices from it when an
// export or diagram needs them, and hands it the channel list of the converted report. Most
// choices outlive the session through the persistence base class, while the device list, the
// device order and the per-channel settings are emptied by ReportViewModel as reports come and go.
class ReportOptionsViewModel : public QObject, public korvane::utilities::PropertyBasedPersistable
{
    Q_OBJECT

public:
    // The numbers run clockwise round the page: 0 is the top right corner, 2 the bottom right, 4
    // the bottom left, 6 the top left, and 7 closes the circle at the top centre. The middle of
    // the page has no value. Keep the numbers as they are when adding a value, because code and
    // QML may hold them as plain integers.
    enum class CompanyLogoPosition {
        TOPRIGHT = 0,
        CENTERRIGHT = 1,
        BOTTOMRIGHT = 2,
        BOTTOMCENTER = 3,
        BOTTOMLEFT = 4,
        CENTERLEFT = 5,
        TOPLEFT = 6,
        TOPCENTER = 7,
    };
    // Registers the enumeration with the meta-object system, which lets QML read the
    // companyLogoPosition property and compare it with the names above.
    Q_ENUM(CompanyLogoPosition)

private:
    // The private section does not hide these properties: moc ignores C++ access for Q_PROPERTY,
    // so QML reaches them by name. A name here is therefore an interface of its own. Renaming one
    // also breaks the bindings that use it and, where the property is persisted by name, the
    // settings already stored.
    Q_PROPERTY(bool displayGeneralInfo READ displayGeneralInfo WRITE setDisplayGeneralInfo NOTIFY
                   displayGeneralInfoChanged)
    Q_PROPERTY(int generalInfoOrder READ generalInfoOrder WRITE setGeneralInfoOrder NOTIFY
                   generalInfoOrderChanged)
    Q_PROPERTY(bool displayCalibConfigTable READ displayCalibConfigTable WRITE
                   setDisplayCalibConfigTable NOTIFY displayCalibConfigTableChanged)
    Q_PROPERTY(int calibConfigOrder READ calibConfigOrder WRITE setCalibConfigOrder NOTIFY
                   calibConfigOrderChanged)
    Q_PROPERTY(bool displayIec60270Compliance READ displayIec60270Compliance WRITE
                   setDisplayIec60270Compliance NOTIFY displayIec60270ComplianceChanged)
    Q_PROPERTY(bool displayIeeeC57113Compliance READ displayIeeeC57113Compliance WRITE
                   setDisplayIeeeC57113Compliance NOTIFY displayIeeeC57113ComplianceChanged)
    Q_PROPERTY(bool displayMeasuredValuesTable READ displayMeasuredValuesTable WRITE
                   setDisplayMeasuredValuesTable NOTIFY displayMeasuredValuesTableChanged)
    Q_PROPERTY(int measuredValuesOrder READ measuredValuesOrder WRITE setMeasuredValuesOrder NOTIFY
                   measuredValuesOrderChanged)
    Q_PROPERTY(bool displayScreenshotsTable READ displayScreenshotsTable WRITE
                   setDisplayScreenshotsTable NOTIFY displayScreenshotsTableChanged)
    Q_PROPERTY(int screenshotsOrder READ screenshotsOrder WRITE setScreenshotsOrder NOTIFY
                   screenshotsOrderChanged)
    Q_PROPERTY(bool displayAssessmentsTable READ displayAssessmentsTable WRITE
                   setDisplayAssessmentsTable NOTIFY displayAssessmentsTableChanged)
    Q_PROPERTY(int assessmentsOrder READ assessmentsOrder WRITE setAssessmentsOrder NOTIFY
                   assessmentsOrderChanged)
    Q_PROPERTY(bool displayAssessmentsTableTimeDiagrams READ displayAssessmentsTableTimeDiagrams
                   WRITE setDisplayAssessmentsTableTimeDiagrams NOTIFY
                       displayAssessmentsTableTimeDiagramsChanged)
    Q_PROPERTY(
        bool displayAssessmentsTableQVDiagrams READ displayAssessmentsTableQVDiagrams WRITE
            setDisplayAssessmentsTableQVDiagrams NOTIFY displayAssessmentsTableQVDiagramsChanged)
    Q_PROPERTY(bool displayAssessmentsTablePassFail READ displayAssessmentsTablePassFail WRITE
                   setDisplayAssessmentsTablePassFail NOTIFY displayAssessmentsTablePassFailChanged)
    Q_PROPERTY(bool displayAssessmentsTableIncExt READ displayAssessmentsTableIncExt WRITE
                   setDisplayAssessmentsTableIncExt NOTIFY displayAssessmentsTableIncExtChanged)
    Q_PROPERTY(bool displayQIec READ displayQIec WRITE setDisplayQIec NOTIFY displayQIecChanged)
    Q_PROPERTY(bool displayVRms READ displayVRms WRITE setDisplayVRms NOTIFY displayVRmsChanged)
    Q_PROPERTY(bool displayRIV READ displayRIV WRITE setDisplayRIV NOTIFY displayRIVChanged)
    Q_PROPERTY(QUrl logoFolder READ logoFolder NOTIFY logoFolderChanged)
    Q_PROPERTY(QUrl companyLogoUrl READ companyLogoUrl WRITE setCompanyLogoUrl NOTIFY
                   companyLogoUrlChanged)
    Q_PROPERTY(double companyLogoWidth READ companyLogoWidth WRITE setCompanyLogoWidth NOTIFY
                   companyLogoWidthChanged)
    Q_PROPERTY(QStringList companyLogoPositions READ companyLogoPositions NOTIFY
                   companyLogoPositionsChanged)
    Q_PROPERTY(int companyLogoPositionIdx READ companyLogoPositionIdx WRITE setCompanyLogoPosition
                   NOTIFY companyLogoPositionChanged)
    Q_PROPERTY(CompanyLogoPosition companyLogoPosition READ companyLogoPosition NOTIFY
                   companyLogoPositionChanged)
    Q_PROPERTY(bool csvQuoteStrings READ csvQuoteStrings WRITE setCsvQuoteStrings NOTIFY
                   csvQuoteStringsChanged)
    Q_PROPERTY(QString csvSeparatorChar READ csvSeparatorChar WRITE setCsvSeparatorChar NOTIFY
                   csvSeparatorCharChanged)
    Q_PROPERTY(QString csvDecimalPointChar READ csvDecimalPointChar WRITE setCsvDecimalPointChar
                   NOTIFY csvDecimalPointCharChanged)
    Q_PROPERTY(bool csvIncludeSettings READ csvIncludeSettings WRITE setCsvIncludeSettings NOTIFY
                   csvIncludeSettingsChanged)
    Q_PROPERTY(bool csvShortestNumbers READ csvShortestNumbers WRITE setCsvShortestNumbers NOTIFY
                   csvShortestNumbersChanged)
    Q_PROPERTY(QStringList pdfPageSizes READ pdfPageSizes NOTIFY pdfPageSizesChanged)
    Q_PROPERTY(
        int pdfPageSizeIdx READ pdfPageSizeIdx WRITE setPdfPageSizeIdx NOTIFY pdfPageSizeChanged)
    // The page size and orientation reach QML as the numbers of QPageSize::PageSizeId and
    // QPageLayout::Orientation (the values WebEngineView.printToPdf takes): QML cannot read
    // enumerations of classes outside the meta-object system.
    Q_PROPERTY(int pdfPageSize READ pdfPageSizeValue NOTIFY pdfPageSizeChanged)
    Q_PROPERTY(
        QStringList pdfPageOrientations READ pdfPageOrientations NOTIFY pdfPageOrientationsChanged)
    Q_PROPERTY(int pdfPageOrientation READ pdfPageOrientationValue NOTIFY pdfPageOrientationChanged)
    Q_PROPERTY(int pdfPageOrientationIdx READ pdfPageOrientationIdx WRITE setPdfPageOrientationIdx
                   NOTIFY pdfPageOrientationChanged)
    Q_PROPERTY(
        double pdfPointSize READ pdfPointSize WRITE setPdfPointSize NOTIFY pdfPointSizeChanged)
    Q_PROPERTY(
        bool pdfPageFooter READ pdfPageFooter WRITE setPdfPageFooter NOTIFY pdfPageFooterChanged)
    Q_PROPERTY(QVariantMap perChannelSettings READ perChannelSettings WRITE setPerChannelSettings
                   NOTIFY perChannelSettingsChanged)
    /// The channel ids in the order the user put them in (empty: the report's order). Belongs to
    /// the loaded report and is not stored.
    Q_PROPERTY(
        QVariantList deviceOrder READ deviceOrder WRITE setDeviceOrder NOTIFY deviceOrderChanged)
    Q_PROPERTY(QString options READ options NOTIFY optionsChanged)
    Q_PROPERTY(bool exposeGeneratedHtml READ exposeGeneratedHtml WRITE setExposeGeneratedHtml NOTIFY
                   optionsChanged)
    Q_PROPERTY(QVariantList devices READ devices NOTIFY devicesChanged)

public:
    explicit ReportOptionsViewModel(QObject *parent = nullptr);
    ~ReportOptionsViewModel() override;

    /// The 27 property names persisted through the property system.
    static QStringList persistedPropertyNames();
    static QUrl defaultCompanyLogoUrl();

    // The getters with a body here return their member as it stands and take no lock, so they
    // belong on the thread that also runs the setters. QML reads a getter again only when the
    // notify signal of its property fires.
    bool displayGeneralInfo() const { return m_displayGeneralInfo; }
    int generalInfoOrder() const { return m_generalInfoOrder; }
    bool displayCalibConfigTable() const { return m_displayCalibConfigTable; }
    int calibConfigOrder() const { return m_calibConfigOrder; }
    bool displayIec60270Compliance() const { return m_displayIec60270Compliance; }
    bool displayIeeeC57113Compliance() const { return m_displayIeeeC57113Compliance; }
    bool displayMeasuredValuesTable() const { return m_displayMeasuredValuesTable; }
    int measuredValuesOrder() const { return m_measuredValuesOrder; }
    bool displayScreenshotsTable() const { return m_displayScreenshotsTable; }
    int screenshotsOrder() const { return m_screenshotsOrder; }
    bool displayAssessmentsTable() const { return m_displayAssessmentsTable; }
    int assessmentsOrder() const { return m_assessmentsOrder; }
    bool displayAssessmentsTableTimeDiagrams() const
    {
        return m_displayAssessmentsTableTimeDiagrams;
    }
    bool displayAssessmentsTableQVDiagrams() const { return m_displayAssessmentsTableQVDiagrams; }
    bool displayAssessmentsTablePassFail() const { return m_displayAssessmentsTablePassFail; }
    bool displayAssessmentsTableIncExt() const { return m_displayAssessmentsTableIncExt; }
    bool displayQIec() const { return m_displayQIec; }
    bool displayVRms() const { return m_displayVRms; }
    bool displayRIV() const { return m_displayRIV; }
    QUrl logoFolder() const;
    QUrl companyLogoUrl() const { return m_companyLogoUrl; }
    double companyLogoWidth() const { return m_companyLogoWidth; }
    // The list of positions has a change signal separate from that of the chosen index, so its
    // texts can be renewed without the choice itself being reported as changed.
    QStringList companyLogoPositions() const;
    int companyLogoPositionIdx() const { return m_companyLogoPositionIdx; }
    // The enumeration form of the choice. It shares companyLogoPositionChanged with the index, so
    // one emission refreshes the bindings to both.
    CompanyLogoPosition companyLogoPosition() const;
    bool csvQuoteStrings() const { return m_csvQuoteStrings; }
    QString csvSeparatorChar() const { return m_csvSeparatorChar; }
    QString csvDecimalPointChar() const { return m_csvDecimalPointChar; }
    bool csvIncludeSettings() const { return m_csvIncludeSettings; }
    bool csvShortestNumbers() const { return m_csvShortestNumbers; }
    QStringList pdfPageSizes() const;
    int pdfPageSizeIdx() const { return m_pdfPageSizeIdx; }
    // The typed value for C++ callers: ReportViewModel builds a QPageSize from it for the PDF job.
    // QML gets the same value as a number through pdfPageSizeValue.
    QPageSize::PageSizeId pdfPageSize() const;
    QStringList pdfPageOrientations() const;
    // Typed like pdfPageSize, for the PDF job; the property reads the number from
    // pdfPageOrientationValue instead.
    QPageLayout::Orientation pdfPageOrientation() const;
    int pdfPageOrientationIdx() const { return m_pdfPageOrientationIdx; }
    double pdfPointSize() const { return m_pdfPointSize; }
    /// Page numbers and the report's identity at the foot of each PDF page.
    bool pdfPageFooter() const { return m_pdfPageFooter; }
    // Maps a channel id, written as decimal text, to a map of that channel's settings.
    // ReportViewModel looks for "vQuantity" and "pdQuantity" in it: {"3": {"vQuantity":
    // "rmsVoltage"}} sets the voltage quantity of channel 3 and leaves its other quantity at the
    // default, apparentCharge.
    QVariantMap perChannelSettings() const { return m_perChannelSettings; }
    QVariantList deviceOrder() const { return m_deviceOrder; }
    // The choices as one string. ReportViewModel puts it into the job from which the PDF export is
    // planned, so what it says at that moment is what the PDF follows.
    QString options() const;
    bool exposeGeneratedHtml() const { return m_exposeGeneratedHtml; }
    // Each entry is a map with "name", "deviceId" and "availableQuantities", built by
    // ReportViewModel::rebuildDeviceList. The list is empty while no report is loaded.
    QVariantList devices() const { return m_devices; }

    /// Stores the channel list and notifies, also when it did not change.
    void setDevices(const QVariantList &devices);

    // ReportViewModel passes its own settings map to applyFrom and storeTo of the base class, so
    // these options are kept in the same file as its export folders. The map comes by value, so
    // changing it in here does not reach the caller's copy.
    void apply(QVariantMap map) override;
    QVariantMap store() const override;

signals:
    // The notify signals carry no argument, which makes them fit the Signal pointer type used by
    // the shared setters and the section table. A signal with a parameter could not be passed
    // there.
    void displayGeneralInfoChanged();
    void generalInfoOrderChanged();
    void displayCalibConfigTableChanged();
    void calibConfigOrderChanged();
    void displayIec60270ComplianceChanged();
    void displayIeeeC57113ComplianceChanged();
    void displayMeasuredValuesTableChanged();
    void measuredValuesOrderChanged();
    void displayScreenshotsTableChanged();
    void screenshotsOrderChanged();
    void displayAssessmentsTableChanged();
    void assessmentsOrderChanged();
    void displayAssessmentsTableTimeDiagramsChanged();
    void displayAssessmentsTableQVDiagramsChanged();
    void displayAssessmentsTablePassFailChanged();
    void displayAssessmentsTableIncExtChanged();
    void displayQIecChanged();
    void displayVRmsChanged();
    void displayRIVChanged();
    void logoFolderChanged();
    void companyLogoUrlChanged();
    void companyLogoWidthChanged();
    // Notifies for both companyLogoPositionIdx and companyLogoPosition.
    void companyLogoPositionChanged();
    void companyLogoPositionsChanged();
    void csvQuoteStringsChanged();
    void csvSeparatorCharChanged();
    void csvDecimalPointCharChanged();
    void csvIncludeSettingsChanged();
    void csvShortestNumbersChanged();
    // Notifies for both pdfPageSizeIdx and pdfPageSize; pdfPageOrientationChanged does the same
    // for the two orientation properties.
    void pdfPageSizeChanged();
    void pdfPageSizesChanged();
    void pdfPageOrientationChanged();
    void pdfPageOrientationsChanged();
    void pdfPointSizeChanged();
    void pdfPageFooterChanged();
    void perChannelSettingsChanged();
    void deviceOrderChanged();
    void devicesChanged();
    // Notifies for two properties, options and exposeGeneratedHtml. The latter has no signal of
    // its own, so a change of it has to be announced here or its bindings go stale.
    void optionsChanged();
    // Carries the ids of the channels to redraw. ReportViewModel::recreateDiagrams answers by
    // reading perChannelSettings() at once, on this same thread, so the new settings must be in
    // place before this is emitted; otherwise the diagrams are redrawn with the old quantities.
    void diagramsNeedUpdating(QSet<int> diagrams);

public slots:
    void setDisplayGeneralInfo(bool display);
    // The five order setters work on positions that depend on one another: giving one section a
    // number that another holds leaves two sections in one place unless the others move too.
    void setGeneralInfoOrder(int order);
    void setDisplayCalibConfigTable(bool display);
    void setCalibConfigOrder(int order);
    void setDisplayIec60270Compliance(bool display);
    void setDisplayIeeeC57113Compliance(bool display);
    void setDisplayMeasuredValuesTable(bool display);
    void setMeasuredValuesOrder(int order);
    void setDisplayScreenshotsTable(bool display);
    void setScreenshotsOrder(int order);
    void setDisplayAssessmentsTable(bool display);
    void setAssessmentsOrder(int order);
    void setDisplayAssessmentsTableTimeDiagrams(bool display);
    void setDisplayAssessmentsTableQVDiagrams(bool display);
    void setDisplayAssessmentsTablePassFail(bool display);
    void setDisplayAssessmentsTableIncExt(bool display);
    void setDisplayQIec(bool display);
    void setDisplayVRms(bool display);
    void setDisplayRIV(bool display);
    void setCompanyLogoUrl(QUrl url);
    void setCompanyLogoWidth(double w);
    void setCompanyLogoPosition(int pos);
    void setCsvQuoteStrings(bool quoteStrings);
    void setCsvSeparatorChar(QString sepChar);
    void setCsvDecimalPointChar(QString decimalPointChar);
    void setCsvIncludeSettings(bool includeSettings);
    void setCsvShortestNumbers(bool shortestNumbers);
    void setPdfPageSizeIdx(int pageSizeIdx);
    void setPdfPageOrientationIdx(int pageOrientationIdx);
    void setPdfPointSize(double pointSize);
    void setPdfPageFooter(bool pageFooter);
    void setPerChannelSettings(QVariantMap settings);
    void setDeviceOrder(QVariantList order);
    void setExposeGeneratedHtml(bool expose);

private:
    // A private function can serve as a READ accessor because the code moc generates belongs to
    // this class. C++ callers outside are thus left with the typed getter.
    int pdfPageSizeValue() const { return static_cast<int>(pdfPageSize()); }
    int pdfPageOrientationValue() const { return static_cast<int>(pdfPageOrientation()); }

    using Signal = void (ReportOptionsViewModel::*)();

    // One of the five sections whose order the user chooses: the name of its order property,
    // the member that holds its position and the member's signal.
    struct Section
    {
        // Only the pointer is kept, so the text must live as long as the table does, as a string
        // literal does.
        const char *orderName;
        // A pointer to member names the field without an object, so it is read as this->*position
        // and the table can be shared by instances.
        int ReportOptionsViewModel::*position;
        // Emitted for this object as (this->*changed)(). It must be the notify signal of the
        // property named in orderName.
        Signal changed;
    };
    // The count is part of the type: a sixth section needs the size changed here, its own entry,
    // and a default position of 5 so that it does not clash with the defaults 0 to 4.
    static const std::array<Section, 5> &sections();

    // Takes the field and its signal as separate arguments. The compiler cannot tell one bool
    // field or one signal from another, so a mismatched pair would build and notify the wrong
    // property.
    void setDisplayFlag(bool &member, bool value, Signal changed);
    void setSectionOrder(int &member, int order, Signal changed);
    // Works on positions rather than on a section, which identifies a section only while no two
    // share a position.
    void moveSection(int oldPosition, int newPosition);
    // Gets the whole map rather than one value, since five positions form a valid order only when
    // looked at together.
    void applySectionOrders(const QVariantMap &map);
    void applyCompanyLogoPosition(const QVariant &value);
    void onLanguageChanged();

    bool m_displayGeneralInfo = true;
    // The defaults of the five order fields are the distinct numbers 0 to 4: general information,
    // calibration, measured values, screenshots, assessments.
    int m_generalInfoOrder = 0;
    bool m_displayCalibConfigTable = true;
    int m_calibConfigOrder = 1;
    bool m_displayIec60270Compliance = true;
    bool m_displayIeeeC57113Compliance = true;
    bool m_displayMeasuredValuesTable = true;
    int m_measuredValuesOrder = 2;
    bool m_displayScreenshotsTable = true;
    int m_screenshotsOrder = 3;
    bool m_displayAssessmentsTable = true;
    int m_assessmentsOrder = 4;
    bool m_displayAssessmentsTableTimeDiagrams = true;
    bool m_displayAssessmentsTableQVDiagrams = true;
    bool m_displayAssessmentsTablePassFail = true;
    bool m_displayAssessmentsTableIncExt = true;
    bool m_displayQIec = true;
    bool m_displayVRms = true;
    bool m_displayRIV = true;
    QUrl m_logoFolder;
    QUrl m_companyLogoUrl;
    double m_companyLogoWidth = 10.0;
    int m_companyLogoPositionIdx = 2;
    bool m_csvQuoteStrings = true;
    // The separator and the decimal point must differ: with "." for both, an unquoted 1.5 would
    // read as the two fields 1 and 5. ReportViewModel copies both into the CSV options unchanged.
    QString m_csvSeparatorChar = QStringLiteral(";");
    QString m_csvDecimalPointChar = QStringLiteral(".");
    bool m_csvIncludeSettings = false;
    bool m_csvShortestNumbers = false;
    int m_pdfPageSizeIdx = 0;
    int m_pdfPageOrientationIdx = 0;
    double m_pdfPointSize = 10.0;
    bool m_pdfPageFooter = true;
    // Emptied by ReportViewModel when a different report is loaded, because channel ids mean
    // something only within one report. Loading the same report again keeps it.
    QVariantMap m_perChannelSettings;
    QVariantList m_deviceOrder;
    bool m_exposeGeneratedHtml = false;
    QVariantList m_devices;
};
