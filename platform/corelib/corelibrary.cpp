// Start and stop of the core library by the components that load it.
#include "corelibrary.h"

#include "coreliblogging.h"
#include "timespan.h"

#include <QMutex>
#include <QMutexLocker>

namespace korvane {

namespace {

struct LibraryState
{
    QMutex mutex;
    int initializationCount = 0;
    QString identifier;
};

// A function-local static is built on first use, so the state is ready even for callers that run
// during static initialisation.
LibraryState &state()
{
    static LibraryState libraryState;
    return libraryState;
}

} // namespace

void CoreLibrary::initialize(const QString &identifier)
{
    // Runs on every call, before the lock is taken and whatever the count.
    utilities::registerTimespanMetaType();
    LibraryState &library = state();
    const QMutexLocker locker(&library.mutex);
    // Only the step from 0 to 1 stores the identifier. After initialize("A") and initialize("B"),
    // one deinitialize() leaves the count at 1 and the identifier at "A", whichever component
    // left.
    if (library.initializationCount++ == 0) {
        library.identifier = identifier;
        qCDebug(lcCoreLib) << "core library initialised by" << identifier;
    }
}

void CoreLibrary::deinitialize()
{
    LibraryState &library = state();
    const QMutexLocker locker(&library.mutex);
    // An unmatched call must not push the count below zero, or the next initialize() would not see
    // itself as the first.
    if (library.initializationCount == 0) {
        qCWarning(lcCoreLib) << "deinitialize() without a matching initialize()";
        return;
    }
    if (--library.initializationCount == 0) {
        qCDebug(lcCoreLib) << "core library released by" << library.identifier;
        library.identifier.clear();
    }
}

bool CoreLibrary::isInitialized()
{
    LibraryState &library = state();
    const QMutexLocker locker(&library.mutex);
    return library.initializationCount > 0;
}

QString CoreLibrary::identifier()
{
    LibraryState &library = state();
    const QMutexLocker locker(&library.mutex);
    // The copy is made while the lock is held; the text is empty when nobody holds the library.
    return library.identifier;
}

} // namespace korvane
