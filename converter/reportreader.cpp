// Placeholder until the real implementation lands.
#include "reportconverterhandler.h"
#include <QTextStream>
#include <QXmlStreamAttributes>

ReportConverter::Handler::Handler() = default;

ReportConverter::Handler::~Handler() = default;

void ReportConverter::Handler::onProcessRequest(QString, QIODevice *) { emit processingComplete(false); }

void ReportConverter::Handler::onStartElement(const QString &, const QXmlStreamAttributes &) {}

void ReportConverter::Handler::enterState(State, const QString &, const QXmlStreamAttributes &) {}

void ReportConverter::Handler::pushFrame() {}

void ReportConverter::Handler::onEndElement() {}

void ReportConverter::Handler::onEndDocument() {}

void ReportConverter::Handler::writeErrorBlock(const QString &, const QString &, bool) {}

void ReportConverter::Handler::appendErrorLine(const QString &) {}

