/*
 * Builds platform file names for shared libraries, loads a table's files in order and resolves
 * functions by name, keeping only the first error. LazyLibraryState holds, for each table kind,
 * the chosen files and the outcome of one load attempt, all behind one mutex. Each table it made
 * is kept in a list, so pointers returned earlier stay valid even after setFiles starts a new
 * attempt.
 */
#include "reports/lazylibrary.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace {

QString lazyLibraryTr(const char *text)
{
    return QCoreApplication::translate("LazyLibrary", text);
}

} // namespace

// Example: "mp3lame" at major 0 gives "mp3lame-0.dll" on Windows, "libmp3lame.0.dylib" on macOS
// and "libmp3lame.so.0" elsewhere.
QString sharedLibraryFile(const char *name, int major)
{
#if defined(Q_OS_WIN)
    return QStringLiteral("%1-%2.dll").arg(QLatin1String(name)).arg(major);
#elif defined(Q_OS_MACOS)
    return QStringLiteral("lib%1.%2.dylib").arg(QLatin1String(name)).arg(major);
#else
    return QStringLiteral("lib%1.so.%2").arg(QLatin1String(name)).arg(major);
#endif
}

LibraryResolver::LibraryResolver(const QString &featureName, const QStringList &files)
    : m_feature(featureName)
    , m_files(files)
{ }

// The libraries stay loaded: the functions taken from them are used until the program ends.
LibraryResolver::~LibraryResolver() = default;

// Libraries loaded before a failing one stay in m_libraries; the error names the feature, the file
// and QLibrary's own reason.
bool LibraryResolver::loadFiles()
{
    for (const QString &file : m_files) {
        auto library = std::make_unique<QLibrary>(file);
        if (!library->load()) {
            m_error = lazyLibraryTr(QT_TRANSLATE_NOOP(
                                        "LazyLibrary",
                                        "%1 needs the library %2, which could not be loaded: %3"))
                          .arg(m_feature, file, library->errorString());
            return false;
        }
        m_libraries.push_back(std::move(library));
    }
    return true;
}

// Once an error is set, later lookups return null without replacing it, so the reported error is
// always the first failure.
QFunctionPointer LibraryResolver::resolve(int index, const char *name)
{
    if (failed())
        return nullptr;
    // A shorter list (a test's) leaves the rest unresolved, which fails here.
    const bool given = index >= 0 && size_t(index) < m_libraries.size();
    QFunctionPointer address = given ? m_libraries[size_t(index)]->resolve(name) : nullptr;
    if (!address)
        m_error =
            lazyLibraryTr(
                QT_TRANSLATE_NOOP("LazyLibrary", "%1 needs the function %2 of %3, which it lacks"))
                .arg(m_feature, QLatin1String(name),
                     given
                         ? m_files.at(index)
                         : lazyLibraryTr(QT_TRANSLATE_NOOP("LazyLibrary", "a library not given")));
    return address;
}

struct LazyLibraryState::Private
{
    QStringList (*standardFiles)() = nullptr;
    mutable QMutex mutex;
    QStringList files;
    bool tried = false;
    const void *loaded = nullptr;
    QString error;
    // Every table handed out stays valid for the whole run, also after the files changed.
    std::vector<std::shared_ptr<const void>> tables;
};

LazyLibraryState::LazyLibraryState(QStringList (*standardFiles)())
    : d(new Private)
{
    d->standardFiles = standardFiles;
}

LazyLibraryState::~LazyLibraryState() = default;

QStringList LazyLibraryState::files() const
{
    QMutexLocker locker(&d->mutex);
    // An empty list stands for the table class's standard files.
    return d->files.isEmpty() ? d->standardFiles() : d->files;
}

// Only the attempt is reset; tables made earlier stay in tables, so their pointers remain usable.
void LazyLibraryState::setFiles(const QStringList &files)
{
    QMutexLocker locker(&d->mutex);
    d->files = files;
    d->tried = false;
    d->loaded = nullptr;
    d->error.clear();
}

const void *LazyLibraryState::load(const Make &make, QString *error)
{
    // Read before taking the lock, because files() locks the same mutex itself.
    const QStringList current = files();
    QMutexLocker locker(&d->mutex);
    // tried is set before make runs, so a failed attempt is not repeated; every later caller gets
    // the same stored error until setFiles clears it.
    if (!d->tried) {
        d->tried = true;
        if (std::shared_ptr<const void> table = make(current, &d->error)) {
            d->loaded = table.get();
            d->tables.push_back(std::move(table));
        }
    }
    if (error)
        *error = d->error;
    return d->loaded;
}
