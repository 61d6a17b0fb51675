// Opens a report file dropped onto the report window.
#include "reportfiledrophandler.h"

#include "viewerlogging.h"

#include <QDropEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QVariant>
#include <QWindow>

// The window is both the parent, which ends the handler's life with its own, and the filtered
// object: its events reach eventFilter() before the window handles them.
ReportFileDropHandler::ReportFileDropHandler(QWindow *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

// Two files at once give an empty URL, just like a web link, and the caller refuses both.
QUrl ReportFileDropHandler::droppedReport(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    return urls.first();
}

bool ReportFileDropHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The drag enter and move events derive from QDropEvent, so one cast serves both.
        auto *drag = static_cast<QDropEvent *>(event);
        if (!drag->mimeData() || !drag->mimeData()->hasUrls())
            return false;
        if (droppedReport(drag->mimeData()).isEmpty()) {
            drag->ignore();
        } else {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        }
        // Returning true also after ignore() ends the event here; otherwise the window would still
        // handle the refused drag.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasUrls())
            return false;
        const QUrl file = droppedReport(drop->mimeData());
        if (file.isEmpty()) {
            drop->ignore();
            return true;
        }
        // Copying is set explicitly so that a source offering a move does not delete the report.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (!QMetaObject::invokeMethod(m_window, "loadFile", Q_ARG(QVariant, file))) {
            qCWarning(lcViewer) << "the window cannot open files (no loadFile):" << file;
            return true;
        }
        emit reportDropped(file);
        return true;
    }
    default:
        return false;
    }
}
