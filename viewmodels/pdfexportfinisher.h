// The window's PDF export after the web engine has printed: finishes the printed pages into
// the chosen file on a worker thread, so that the window stays responsive.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class PdfExportFinisher : public QObject
{
    Q_OBJECT

public:
    explicit PdfExportFinisher(QObject *parent = nullptr);
    ~PdfExportFinisher() override;

    /// Where the web engine prints to: a file in a private temporary folder.
    QString printFileName();
    bool isRunning() const { return m_watcher.isRunning(); }

    /// Finishes the printed file into \a target; \a pageData is what the page data script
    /// returned. Emits finished() afterwards (also when the start fails).
    void finish(const QVariant &pageData, bool pageFooter, const QString &target);

signals:
    void finished(bool success, const QString &error);

private:
    std::unique_ptr<QTemporaryDir> m_printFolder;
    QFutureWatcher<QString> m_watcher;
};
