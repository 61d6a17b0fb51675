// Records the names of every signal an object emits, in emission order.
#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// Connects each signal declared below QObject in the watched object's class to one private slot,
// which looks up the name of the signal that called it and appends it. QObject's own signals are
// skipped. The object must outlive any signal delivery, since the slot reads its meta-object.
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    explicit SignalRecorder(QObject *watched) : m_watched(watched)
    {
        const QMetaObject *meta = watched->metaObject();
        const int recordIndex = metaObject()->indexOfSlot("record()");
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                QMetaObject::connect(watched, i, this, recordIndex);
        }
    }

    QStringList names() const { return m_names; }
    void clear() { m_names.clear(); }

private slots:
    // Relies on senderSignalIndex(), which is only valid inside a slot called by a signal.
    void record()
    {
        m_names.append(
            QString::fromLatin1(m_watched->metaObject()->method(senderSignalIndex()).name()));
    }

private:
    QObject *m_watched;
    QStringList m_names;
};
