/*
 * Takes a planned report print to its finished PDF without blocking the caller. plan() sets up a
 * temporary folder and the engine's parts; once these are printed, finish() hands folder and plan
 * to a Running record, whose worker joins the parts in the folder and writes the finished pages to
 * a pending file beside the target. When the worker's watcher reports, onRunFinished() renames
 * that file over the target or removes it. cancel() only sets a flag for runs under way, so they
 * stay in m_runs until then.
 */
#include "pdfexportfinisher.h"
#include "viewmodellogging.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

/// The mode the finished file gets: that of the file it replaces, else a new file's.
mode_t targetMode(const QString &target)
{
    // umask() can be read only by setting it, so the old mask is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat existing
    {
    };
    // Keeps the permission bits and drops the file type that st_mode also holds.
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0)
        return existing.st_mode & 07777;
    // A mask of 022, for example, gives 0644.
    return 0666 & ~mask;
}

/// Creates the file next to \a target that the export is written to and renamed from, so that
/// the target is replaced only by a finished file. Empty with \a error set when it cannot.
QString createPendingFile(const QString &target, QString *error)
{
    const QFileInfo info(target);
    // The same folder means the same file system, which rename() needs to replace the target in
    // one step.
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                        + QStringLiteral(".XXXXXX"));
    // Otherwise the file would be deleted when this function returns; from here on the caller must
    // rename or remove it.
    file.setAutoRemove(false);
    if (!file.open()) {
        *error = QStringLiteral("cannot write %1: %2").arg(target, file.errorString());
        return {};
    }
    const QString path = file.fileName();
    file.close();
    // QTemporaryFile creates files for the owner only, and rename() keeps the mode, so the
    // target's mode is set now.
    if (::chmod(QFile::encodeName(path).constData(), targetMode(target)) != 0) {
        *error = QStringLiteral("cannot write %1: %2")
                     .arg(target, QString::fromLocal8Bit(std::strerror(errno)));
        QFile::remove(path);
        return {};
    }
    return path;
}

} // namespace

// Shared by m_runs, the worker and the watcher's connection; the temporary folder goes when the
// last holder lets go.
struct PdfExportFinisher::Running
{
    std::shared_ptr<QTemporaryDir> folder;
    QString pendingFile;
    QString target;
    std::atomic<bool> cancelled {false};
};

PdfExportFinisher::PdfExportFinisher(QObject *parent) : QObject(parent) { }

PdfExportFinisher::~PdfExportFinisher()
{
    // The workers read the parts in their folders and write the pending files: they end first.
    for (QFutureWatcher<QString> *watcher : findChildren<QFutureWatcher<QString> *>())
        watcher->waitForFinished();
    // Runs still listed never reached onRunFinished(), so even a completed one leaves its target
    // unchanged.
    for (const std::shared_ptr<Running> &run : m_runs)
        QFile::remove(run->pendingFile);
}

bool PdfExportFinisher::plan(const quillmere::DrawnReportJob &job, QString *error)
{
    // Dropped first, so that after a failure engineParts() is empty and finish() refuses to start.
    m_planned.reset();
    m_folder = std::make_shared<QTemporaryDir>();
    if (!m_folder->isValid()) {
        *error = QStringLiteral("no temporary folder for printing %1: %2")
                     .arg(job.outputFile, m_folder->errorString());
        m_folder.reset();
        return false;
    }
    auto planned = std::make_unique<Export>();
    planned->job = job;
    if (!quillmere::planDrawnReport(job.optionsDocument, m_folder->path(), &planned->plan, error))
        return false;
    m_planned = std::move(planned);
    return true;
}

QVector<quillmere::EnginePart> PdfExportFinisher::engineParts() const
{
    return m_planned ? m_planned->plan.engineParts : QVector<quillmere::EnginePart>();
}

bool PdfExportFinisher::isRunning() const
{
    return !m_runs.empty();
}

void PdfExportFinisher::finish(const QVariant &pageData, bool pageFooter)
{
    if (!m_planned || !m_folder) {
        emit finished(false, QStringLiteral("the PDF export was not prepared"));
        return;
    }
    // The plan is used up here: a second finish() without a new plan() reports that nothing was
    // prepared.
    Export work = *m_planned;
    m_planned.reset();
    work.finish = PdfFinishOptions::fromPageData(pageData);
    work.finish.pageFooter = pageFooter;

    auto run = std::make_shared<Running>();
    // Moved out of the member, so that a later plan() or cancel() cannot delete the folder the
    // worker reads.
    run->folder = std::move(m_folder);
    run->target = work.job.outputFile;
    QString error;
    run->pendingFile = createPendingFile(run->target, &error);
    if (run->pendingFile.isEmpty()) {
        qCWarning(lcViewModel) << "PDF export failed:" << error;
        emit finished(false, error);
        return;
    }
    m_runs.push_back(run);
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this,
            [this, run, watcher] { onRunFinished(run, watcher); });
    // The worker holds copies of run and work and does not touch this object.
    watcher->setFuture(QtConcurrent::run([run, work]() -> QString {
        QString error;
        quillmere::DrawnReportJob job = work.job;
        job.outputFile = run->folder->filePath(QStringLiteral("joined.pdf"));
        if (!quillmere::completeDrawnReport(job, work.plan, &error))
            return error.isEmpty()
                ? QStringLiteral("the PDF file %1 could not be written").arg(run->target)
                : error;
        // A cancel that comes after this check is caught in onRunFinished().
        if (run->cancelled)
            return {};
        if (!finishReportPdf(job.outputFile, work.finish, run->pendingFile, &error))
            return error.isEmpty()
                ? QStringLiteral("the PDF file %1 could not be written").arg(run->target)
                : error;
        return {};
    }));
}

void PdfExportFinisher::onRunFinished(const std::shared_ptr<Running> &run,
                                      QFutureWatcher<QString> *watcher)
{
    watcher->deleteLater();
    // Taken off the list before finished() is emitted, so a handler sees the right isRunning().
    // The reference run belongs to the connected lambda and outlives the erased entry.
    m_runs.erase(std::remove(m_runs.begin(), m_runs.end(), run), m_runs.end());
    QString error = watcher->result();
    const QByteArray pending = QFile::encodeName(run->pendingFile);
    if (run->cancelled || !error.isEmpty()) {
        QFile::remove(run->pendingFile);
        if (run->cancelled)
            return;
    } else if (::rename(pending.constData(), QFile::encodeName(run->target).constData()) != 0) {
        error = QStringLiteral("the PDF file %1 could not be written: %2")
                    .arg(run->target, QString::fromLocal8Bit(std::strerror(errno)));
        QFile::remove(run->pendingFile);
    }
    if (!error.isEmpty())
        qCWarning(lcViewModel) << "PDF export failed:" << error;
    emit finished(error.isEmpty(), error);
}

void PdfExportFinisher::cancel()
{
    m_planned.reset();
    m_folder.reset();
    for (const std::shared_ptr<Running> &run : m_runs)
        run->cancelled = true;
}
