#!/usr/bin/python3
"""Reference CSV export with lxml, for the benchmark: a straightforward iterparse pass over a
report that writes the measured values in the layout of the converter's CSV export (separator
";", decimal point ".", quoted text cells, no settings columns).

Usage: lxml_csv.py REPORT OUTPUT.csv
"""
import math
import sys

from lxml import etree

ORDER = [
    "apparentCharge", "rmsVoltage", "peakVoltage", "voltageFrequency", "grossPDRate",
    "iecPDRate", "peakCharge", "quadraticRate", "averageCharge", "apparentAverageCharge",
    "minimumCharge", "averageDischargePower", "averageDischargeCurrent", "pdPeakVoltage",
    "pdAverageVoltage", "dcVoltage", "dcCurrent", "peakCurrent", "rmsCurrent",
    "quasiPeakFilterValue", "rivPulseRate", "rmsEffectiveFrequency", "peakFilterValue",
]

DESCRIPTIONS = {
    "apparentCharge": "IEC 60270 Apparent Charge (Q_IEC/WTD) [C]",
    "rmsVoltage": "AC Input RMS Voltage [V]",
    "peakVoltage": "AC Input Peak Voltage / Sqrt(2) [V]",
    "voltageFrequency": "AC Input signal frequency [Hz]",
    "grossPDRate": "total PD Rate [Pulses/s]",
    "iecPDRate": "PD Rate relevant for Q_IEC/WTD [Pulses/s]",
    "peakCharge": "Maximum Charge of PD events in interval [C]",
    "pdPeakVoltage": "Peak Voltage of PD events in interval [V]",
    "quadraticRate": "Quadratic Rate D (from IEC 60270) [C²/s]",
    "averageCharge": "Average charge in interval [C]",
    "apparentAverageCharge": "Average Q_IEC/WTD charge in interval [C]",
    "pdAverageVoltage": "Average PD voltage in interval [V]",
    "minimumCharge": "Minimum Charge of PD events in interval [C]",
    "averageDischargePower": "Average discharge power in interval [W]",
    "averageDischargeCurrent": "Average discharge current in interval [A]",
    "dcVoltage": "DC component of Voltage at AC input [V]",
    "dcCurrent": "DC component of Current at AC input [A]",
    "peakCurrent": "AC Input Peak Current / Sqrt(2) [A]",
    "rmsCurrent": "AC Input RMS Current [A]",
    "rmsFilterValue": "RIV RMS Voltage [V]",
    "rmsEffectiveFrequency": "RIV effective frequency [Pulses/s]",
    "peakFilterValue": "RIV Peak Voltage [V]",
    "quasiPeakFilterValue": "RIV Quasi-Peak Voltage [V]",
    "rivPulseRate": "RIV pulse rate [Pulses/s]",
}

VALUE_PARENTS = {"basicData", "rivData", "additionalStatistics"}


def text_cell(text):
    return '"' + text + '"'


def number(value):
    return "%.17g" % value


def read_report(path):
    interval = 0.3
    current_time = 0.0
    current_device = -1
    devices = {}  # id -> name
    values = {}  # time -> {device -> {name -> value}}
    first_seen = {}  # name -> first-seen number
    stack = []
    device = None
    for event, element in etree.iterparse(path, events=("start", "end"), huge_tree=True):
        tag = element.tag
        if event == "start":
            parent = stack[-1] if stack else None
            stack.append(tag)
            timestamp = element.get("timestamp")
            if timestamp is not None:
                t = float(timestamp)
                current_time = math.floor((t + interval / 2) / interval) * interval
            device_id = element.get("deviceId")
            if device_id is not None:
                current_device = int(device_id)
            if tag == "pdMeasurement" and element.get("reportingInterval") is not None:
                interval = float(element.get("reportingInterval"))
            elif tag == "device" and parent == "sensorList":
                device = {"id": -1, "name": ""}
            continue

        stack.pop()
        parent = stack[-1] if stack else None
        if parent in VALUE_PARENTS:
            try:
                value = float(element.text)
            except (TypeError, ValueError):
                value = None
            if value is not None:
                first_seen.setdefault(tag, len(first_seen))
                row = values.setdefault(current_time, {})
                row.setdefault(current_device, {})[tag] = value
        elif device is not None and parent == "device":
            if tag == "deviceId":
                device["id"] = int(element.text)
                current_device = device["id"]
            elif tag == "name":
                device["name"] = element.text or ""
        elif tag == "device" and parent == "sensorList" and device is not None:
            devices[device["id"]] = device["name"]
            device = None
        if tag in ("measuredData", "screenshot", "device"):
            element.clear()
    return devices, values, first_seen


def column_order(first_seen):
    known = {name: i for i, name in enumerate(ORDER)}
    return sorted(first_seen, key=lambda name: (known.get(name, len(ORDER)), first_seen[name]))


def write_csv(path, devices, values, columns):
    ids = sorted(devices)
    with open(path, "w", encoding="utf-8") as out:
        header = [text_cell("")]
        for i in ids:
            header.append(text_cell(devices[i]))
            header.extend([text_cell("")] * (len(columns) - 1))
        out.write(";".join(header) + "\n")
        descriptions = [text_cell(DESCRIPTIONS.get(c, "unknown data (%s)" % c)) for c in columns]
        out.write(";".join([text_cell("Time [s]")] + descriptions * len(ids)) + "\n")
        for time in sorted(values):
            row = values[time]
            cells = [number(time)]
            for i in ids:
                channel = row.get(i)
                if channel is None:
                    cells.extend([""] * len(columns))
                    continue
                for c in columns:
                    v = channel.get(c)
                    cells.append("" if v is None else number(v))
            out.write(";".join(cells) + "\n")


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    devices, values, first_seen = read_report(sys.argv[1])
    if not devices or not values or not first_seen:
        return 1
    write_csv(sys.argv[2], devices, values, column_order(first_seen))
    return 0


if __name__ == "__main__":
    sys.exit(main())
