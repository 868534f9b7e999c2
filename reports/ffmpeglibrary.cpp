/*
 * Supplies the three hooks that LazyLibrary<FfmpegLibrary> calls: the list of library files, the
 * translated name of the feature that needs them, and the binding of each function pointer
 * declared in the header. The first argument of each take() is the position of the exporting file
 * in standardLibraryFiles(), so the two lists must stay in step.
 */
#include "reports/ffmpeglibrary.h"

#include <QCoreApplication>

extern "C" {
#include <libavutil/version.h>
}

// Each file name is built from the major version in the headers the program was compiled with, so
// the loaded library matches the function types taken from those headers.
QStringList FfmpegLibrary::standardLibraryFiles()
{
    return { sharedLibraryFile("avutil", LIBAVUTIL_VERSION_MAJOR),
             sharedLibraryFile("swscale", LIBSWSCALE_VERSION_MAJOR),
             sharedLibraryFile("avcodec", LIBAVCODEC_VERSION_MAJOR),
             sharedLibraryFile("avformat", LIBAVFORMAT_VERSION_MAJOR) };
}

QString FfmpegLibrary::featureName()
{
    return QCoreApplication::translate("FfmpegLibrary", "Capture video");
}

void FfmpegLibrary::resolve(LibraryResolver &resolver)
{
// The function's name serves both as the text looked up (#name) and as the member that receives
// the pointer, so the two cannot disagree; a new function needs its member declared in the header
// and a line here with its library's index.
#define LUMIVEX_TAKE(index, name) resolver.take(index, #name, name)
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
}
