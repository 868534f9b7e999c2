#include "reports/ffmpeglibrary.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

extern "C" {
#include <libavutil/version.h>
}

#include <memory>
#include <type_traits>
#include <vector>

namespace {

// The soname of a library at the major version of the headers it was built with.
QString ffmpegLibraryFile(const char *name, int major)
{
#if defined(Q_OS_WIN)
    return QStringLiteral("%1-%2.dll").arg(QLatin1String(name)).arg(major);
#elif defined(Q_OS_MACOS)
    return QStringLiteral("lib%1.%2.dylib").arg(QLatin1String(name)).arg(major);
#else
    return QStringLiteral("lib%1.so.%2").arg(QLatin1String(name)).arg(major);
#endif
}

struct FfmpegLoaderState
{
    QMutex mutex;
    QStringList files;
    bool tried = false;
    FfmpegLibrary *loaded = nullptr;
    QString error;
    // Every table handed out stays valid for the whole run, also after the files changed.
    std::vector<std::unique_ptr<FfmpegLibrary>> tables;
};

FfmpegLoaderState &ffmpegLoaderState()
{
    static FfmpegLoaderState loader;
    return loader;
}

QString ffmpegTr(const char *text)
{
    return QCoreApplication::translate("FfmpegLibrary", text);
}

} // namespace

QStringList FfmpegLibrary::libraryFiles()
{
    FfmpegLoaderState &loader = ffmpegLoaderState();
    QMutexLocker locker(&loader.mutex);
    if (!loader.files.isEmpty())
        return loader.files;
    return { ffmpegLibraryFile("avutil", LIBAVUTIL_VERSION_MAJOR),
             ffmpegLibraryFile("swscale", LIBSWSCALE_VERSION_MAJOR),
             ffmpegLibraryFile("avcodec", LIBAVCODEC_VERSION_MAJOR),
             ffmpegLibraryFile("avformat", LIBAVFORMAT_VERSION_MAJOR) };
}

void FfmpegLibrary::setLibraryFiles(const QStringList &files)
{
    FfmpegLoaderState &loader = ffmpegLoaderState();
    QMutexLocker locker(&loader.mutex);
    loader.files = files;
    loader.tried = false;
    loader.loaded = nullptr;
    loader.error.clear();
}

const FfmpegLibrary *FfmpegLibrary::load(QString *error)
{
    const QStringList files = libraryFiles();
    FfmpegLoaderState &loader = ffmpegLoaderState();
    QMutexLocker locker(&loader.mutex);
    if (!loader.tried) {
        loader.tried = true;
        std::unique_ptr<FfmpegLibrary> table(new FfmpegLibrary);
        if (table->resolve(files, &loader.error)) {
            loader.loaded = table.get();
            loader.tables.push_back(std::move(table));
        }
    }
    if (error)
        *error = loader.error;
    return loader.loaded;
}

bool FfmpegLibrary::resolve(const QStringList &files, QString *error)
{
    // Which file holds which functions, by position in the list: avutil, swscale, avcodec,
    // avformat. A shorter list (a test's) leaves the rest unresolved, which fails below.
    std::vector<std::unique_ptr<QLibrary>> libraries;
    for (const QString &file : files) {
        auto library = std::make_unique<QLibrary>(file);
        if (!library->load()) {
            *error = ffmpegTr("Capture video needs the library %1, which could not be loaded: %2")
                         .arg(file, library->errorString());
            return false;
        }
        // Never unloaded: the functions taken from it are used until the program ends.
        libraries.push_back(std::move(library));
    }

    QString missing;
    const auto take = [&](size_t index, const char *name, auto &function) {
        if (!missing.isEmpty())
            return;
        QFunctionPointer address =
            index < libraries.size() ? libraries[index]->resolve(name) : nullptr;
        if (!address) {
            missing = ffmpegTr("Capture video needs the function %1 of %2, which it lacks")
                          .arg(QLatin1String(name),
                               index < size_t(files.size()) ? files.at(int(index))
                                                            : ffmpegTr("a library not given"));
            return;
        }
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(address);
    };
#define LUMIVEX_TAKE(index, name) take(index, #name, name)
    LUMIVEX_TAKE(0, av_frame_alloc);
    LUMIVEX_TAKE(0, av_frame_free);
    LUMIVEX_TAKE(0, av_frame_get_buffer);
    LUMIVEX_TAKE(0, av_frame_make_writable);
    LUMIVEX_TAKE(0, av_frame_unref);
    LUMIVEX_TAKE(0, av_frame_move_ref);
    LUMIVEX_TAKE(0, av_rescale_q);
    LUMIVEX_TAKE(0, av_rescale_rnd);
    LUMIVEX_TAKE(0, av_reduce);
    LUMIVEX_TAKE(1, sws_getContext);
    LUMIVEX_TAKE(1, sws_getCachedContext);
    LUMIVEX_TAKE(1, sws_scale);
    LUMIVEX_TAKE(1, sws_freeContext);
    LUMIVEX_TAKE(2, avcodec_find_encoder);
    LUMIVEX_TAKE(2, avcodec_alloc_context3);
    LUMIVEX_TAKE(2, avcodec_free_context);
    LUMIVEX_TAKE(2, avcodec_open2);
    LUMIVEX_TAKE(2, avcodec_parameters_from_context);
    LUMIVEX_TAKE(2, avcodec_parameters_to_context);
    LUMIVEX_TAKE(2, avcodec_send_frame);
    LUMIVEX_TAKE(2, avcodec_receive_packet);
    LUMIVEX_TAKE(2, avcodec_send_packet);
    LUMIVEX_TAKE(2, avcodec_receive_frame);
    LUMIVEX_TAKE(2, avcodec_flush_buffers);
    LUMIVEX_TAKE(2, av_packet_alloc);
    LUMIVEX_TAKE(2, av_packet_free);
    LUMIVEX_TAKE(2, av_packet_unref);
    LUMIVEX_TAKE(2, av_packet_rescale_ts);
    LUMIVEX_TAKE(3, avformat_alloc_output_context2);
    LUMIVEX_TAKE(3, avformat_free_context);
    LUMIVEX_TAKE(3, avformat_new_stream);
    LUMIVEX_TAKE(3, avformat_write_header);
    LUMIVEX_TAKE(3, av_interleaved_write_frame);
    LUMIVEX_TAKE(3, av_write_trailer);
    LUMIVEX_TAKE(3, avio_open);
    LUMIVEX_TAKE(3, avio_closep);
    LUMIVEX_TAKE(3, avformat_open_input);
    LUMIVEX_TAKE(3, avformat_find_stream_info);
    LUMIVEX_TAKE(3, avformat_close_input);
    LUMIVEX_TAKE(3, av_find_best_stream);
    LUMIVEX_TAKE(3, av_read_frame);
    LUMIVEX_TAKE(3, av_seek_frame);
#undef LUMIVEX_TAKE
    if (!missing.isEmpty()) {
        *error = missing;
        return false;
    }
    return true;
}
