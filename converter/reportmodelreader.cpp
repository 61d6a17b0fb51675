// Placeholder until the real implementation lands.
#include "reportconverterhandler.h"
#include <QTextStream>
#include <QXmlStreamAttributes>

void ReportConverter::Handler::resetModel() {}

void ReportConverter::Handler::noteTimeAndDevice(const QXmlStreamAttributes &) {}

void ReportConverter::Handler::enterElement(State, const QXmlStreamAttributes &) {}

void ReportConverter::Handler::readText(const QStringRef &) {}

void ReportConverter::Handler::leaveElement(State) {}

void ReportConverter::Handler::readThresholdAttributes(const QXmlStreamAttributes &, double) {}

void ReportConverter::Handler::linkSettings() {}

void ReportConverter::Handler::dropRepeatedSettings() {}

void ReportConverter::Handler::dropRepeatedPassFailThresholds() {}

bool ReportConverter::Handler::nearlyEqual(double a, double b) { return a == b; }

bool ReportConverter::Handler::settingsEqual(const quillmere::ChannelSettings &, const quillmere::ChannelSettings &) { return false; }

