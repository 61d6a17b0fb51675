// One measuring channel of a report.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// Plain record of a channel's identity and of which kinds of value it has; the flags start false,
// and the valueCells table reaches them through member pointers.
struct DeviceInfo
{
    // The image export uses the same -1 as the key of a screenshot without a channel.
    int deviceId = -1;
    QString serialNumber;
    QString name;
    bool hasAnyQIec = false;
    bool hasAnyQPeak = false;
    bool hasAnyQAvg = false;
    bool hasAnyQIecAvg = false;
    bool hasAnyQMin = false;
    bool hasAnyV = false;
    bool hasAnyVPeak = false;
    bool hasAnyVDC = false;
    bool hasAnyPDPeak = false;
    bool hasAnyPDAvg = false;
    bool hasAnyRIV = false;

    // Compares every field, so a new field must be added here or its changes go unnoticed.
    bool operator==(const DeviceInfo &o) const
    {
        return deviceId == o.deviceId && serialNumber == o.serialNumber && name == o.name
            && hasAnyQIec == o.hasAnyQIec && hasAnyQPeak == o.hasAnyQPeak
            && hasAnyQAvg == o.hasAnyQAvg && hasAnyQIecAvg == o.hasAnyQIecAvg
            && hasAnyQMin == o.hasAnyQMin && hasAnyV == o.hasAnyV && hasAnyVPeak == o.hasAnyVPeak
            && hasAnyVDC == o.hasAnyVDC && hasAnyPDPeak == o.hasAnyPDPeak
            && hasAnyPDAvg == o.hasAnyPDAvg && hasAnyRIV == o.hasAnyRIV;
    }
    bool operator!=(const DeviceInfo &o) const { return !(*this == o); }
};

Q_DECLARE_METATYPE(DeviceInfo)
