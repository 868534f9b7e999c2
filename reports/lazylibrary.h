#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLibrary;

// Heavy libraries that only a rarely used feature needs (capture video, chakra music) are loaded
// when that feature is first used rather than when the program starts. The program is built with
// their headers but does not link them: a feature's table of functions derives from
// LazyLibrary<Table> and takes exactly the functions it calls by name.
//
// The table class provides
//     static QStringList standardLibraryFiles();  // the files, the ones depended upon first
//     static QString featureName();              // translated, names the feature in errors
//     void resolve(LibraryResolver &resolver);   // takes its functions from the loaded files
// and makes LazyLibrary<Table> a friend when its constructor is private.
//
// A library that cannot be loaded, or lacks one of the functions, leaves the feature with an
// error text that names it; the rest of the program works without it.

// The file name of the shared library `name` ("avutil", "mp3lame") at a major version, as the
// platform's loader finds it ("libavutil.so.57").
QString sharedLibraryFile(const char *name, int major);

// Loads a table's files and takes its functions from them, remembering the first failure.
class LibraryResolver
{
public:
    LibraryResolver(const QString &featureName, const QStringList &files);
    ~LibraryResolver();
    LibraryResolver(const LibraryResolver &) = delete;
    LibraryResolver &operator=(const LibraryResolver &) = delete;

    // Loads every file in order; false (with the error) at the first that fails.
    bool loadFiles();

    // Sets function to the function `name` of the file at `index` in the list. After a failure
    // (a missing function) later calls do nothing.
    template<typename Function>
    void take(int index, const char *name, Function &function)
    {
        if (QFunctionPointer address = resolve(index, name))
            function = reinterpret_cast<Function>(address);
    }

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

private:
    QFunctionPointer resolve(int index, const char *name);

    QString m_feature;
    QStringList m_files;
    std::vector<std::unique_ptr<QLibrary>> m_libraries;
    QString m_error;
};

// What one kind of table keeps across the run: the files to load, whether loading was tried and
// its result. Thread-safe.
class LazyLibraryState
{
public:
    using Make =
        std::function<std::shared_ptr<const void>(const QStringList &files, QString *error)>;

    explicit LazyLibraryState(QStringList (*standardFiles)());
    ~LazyLibraryState();
    LazyLibraryState(const LazyLibraryState &) = delete;
    LazyLibraryState &operator=(const LazyLibraryState &) = delete;

    QStringList files() const;
    void setFiles(const QStringList &files);
    // The table, made by `make` on the first call after the files were set; null when that failed.
    const void *load(const Make &make, QString *error);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

template<typename Table>
class LazyLibrary
{
public:
    // The loaded functions, loading them on the first call; null when that failed, with the
    // reason in *error. Later calls give the same result without trying again. Thread-safe.
    static const Table *load(QString *error = nullptr)
    {
        const auto make = [](const QStringList &files,
                             QString *failure) -> std::shared_ptr<const void> {
            LibraryResolver resolver(Table::featureName(), files);
            std::shared_ptr<Table> table(new Table);
            if (resolver.loadFiles())
                table->resolve(resolver);
            if (resolver.failed()) {
                *failure = resolver.error();
                return nullptr;
            }
            return table;
        };
        return static_cast<const Table *>(state().load(make, error));
    }

    // The library files, in loading order.
    static QStringList libraryFiles() { return state().files(); }
    // Loads these files in place of the standard ones from the next load() on (an empty list
    // restores the standard ones). For tests: a missing file shows how the feature fails.
    static void setLibraryFiles(const QStringList &files) { state().setFiles(files); }

protected:
    LazyLibrary() = default;

private:
    static LazyLibraryState &state()
    {
        static LazyLibraryState loader(&Table::standardLibraryFiles);
        return loader;
    }
};
