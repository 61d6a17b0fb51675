// Writes realistic, reproducible partial-discharge report files (.kvxml) of any size.
#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

class QIODevice;
class RandomSource;
class ReportSink;

struct ReportGeneratorOptions
{
    int channels = 3;
    int rows = 600;
    int screenshots = 4;
    quint64 seed = 1;
    double interval = 0.3;
    /// Significant digits of the measured values.
    int valueDigits = 6;
    /// Every this many rows the channels' status is recorded again (0: only when it changes).
    int statusEvery = 0;
    /// Every this many rows a channel's threshold is adjusted, which records every channel's
    /// settings (0: only the few planned changes).
    int settingsEvery = 0;
};

class ReportGenerator
{
public:
    explicit ReportGenerator(const ReportGeneratorOptions &options);

    /// Streams the whole report into \a device; false when the device refused data.
    bool write(QIODevice *device);
    /// Bytes of the report as write() produces it, without writing it anywhere.
    qint64 measureSize();

    /// The row count that brings a report with \a options to about \a targetBytes.
    static int rowsForTargetSize(const ReportGeneratorOptions &options, qint64 targetBytes);

    /// The screenshot view types, in the order the generator uses them.
    static QStringList channelScreenshotTypes();

private:
    enum class ChannelKind { ThreeBand, MilliVolt, TimeDomain, Gating, Plain };

    struct Channel
    {
        int id = 0;
        ChannelKind kind = ChannelKind::Plain;
        QString name;
        QString serialNumber;
        QString iecCompliance;
        QString ieeeCompliance;
        double pdThreshold = 2e-12;
        double dividerFactor = 1;
        double centerFrequency = 250000;
        double bandwidth = 300000;
        double integrationInterval = 2e-7;
        bool hasRiv = false;
        bool hasCurrents = false;
        // PD behaviour: charge at the test voltage and the voltages where PD starts and stops.
        double holdCharge = 3e-11;
        double inceptionVoltage = 0;
        double extinctionVoltage = 0;
        // Run-time state while the rows are written.
        bool active = false;
        double maxHoldCharge = 0;
        bool above[2] = {false, false};
        double measuredInception[2] = {0, 0};
        double measuredExtinction[2] = {0, 0};
        int occurrence[2] = {0, 0}; // 0 none, 1 inception, 2 extinction
    };

    struct Screenshot
    {
        int row = 0;
        int channel = -1; // index into m_channels, -1 for the whole system
        QString type;
        QByteArray png;
    };

    void plan();
    void planChannels(RandomSource &random);
    void planScreenshots();
    void resetRunState();
    bool writeReport(ReportSink &sink);

    void writeTestInfo(ReportSink &sink);
    void writeSensorList(ReportSink &sink);
    void writeDeviceSettings(ReportSink &sink, int depth, const Channel &channel, double time);
    void writeStatus(ReportSink &sink, int depth, const Channel &channel, bool withResults);
    void writeAssessmentThresholds(ReportSink &sink);
    void writeThreePardSettings(ReportSink &sink);
    void writeRow(ReportSink &sink, RandomSource &random, int row);
    void writeChannelRow(ReportSink &sink, RandomSource &random, Channel &channel, int row,
                         double voltage);
    bool noteThresholdCrossings(Channel &channel, double charge, double voltage, double fraction);
    void applySettingsChange(int row);
    void writeSettingsChange(ReportSink &sink, int row);
    void writeScreenshots(ReportSink &sink);

    double voltageAt(int row) const;
    double timeOf(int row) const { return row * m_options.interval; }
    static double chargeThreshold(int set);

    ReportGeneratorOptions m_options;
    double m_testVoltage = 24000;
    QString m_reportDate;
    QString m_operator;
    QString m_customer;
    QString m_orderNumber;
    QString m_specimen;
    QVector<Channel> m_channels;
    QVector<Channel> m_initialChannels;
    QVector<Screenshot> m_screenshots;
    QVector<int> m_changeRows;
};
