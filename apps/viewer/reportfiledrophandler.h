// Opens a report file dropped onto the report window.
#pragma once

#include <QObject>
#include <QUrl>

class QMimeData;
class QWindow;

/// Watches the drag events of a report window. A drag that carries exactly one local file is
/// accepted and the dropped file is handed to the window's loadFile(). Every other drag that
/// carries URLs is refused, so that the web view never navigates away from the report to a
/// dropped file or link; drags without URLs (text) pass on to the window's items.
class ReportFileDropHandler : public QObject
{
    Q_OBJECT

public:
    explicit ReportFileDropHandler(QWindow *window);

    /// The report file a drag with \a data would open, or an empty URL.
    static QUrl droppedReport(const QMimeData *data);

signals:
    /// A dropped report was handed to the window.
    void reportDropped(const QUrl &file);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWindow *m_window = nullptr;
};
