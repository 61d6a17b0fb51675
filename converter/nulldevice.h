// A write-only device that accepts and discards everything: the page of a conversion where
// only the report model is wanted.
#pragma once

#include <QIODevice>

class NullDevice : public QIODevice
{
public:
    NullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override { return length; }
};
