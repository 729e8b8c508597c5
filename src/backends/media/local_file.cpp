/*
 * Lets FFmpeg read a regular file through callbacks on a descriptor. LocalFile owns the
 * descriptor, the AVIOContext and the AVFormatContext, and OpenLocalFile fills them in step by
 * step, so a throw halfway frees what exists by then. The returned Input shares ownership of the
 * LocalFile, which closes when the last copy goes.
 */
#include "backends/media/local_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/core/errors.h"

namespace quor::ffmpeg {
namespace {

constexpr const char* kFormats = "mov,asf,matroska,avi,mpeg,mpegts,flv,ogg,mp3,aac,wav,flac";
// The leading comma lets this be appended to kFormats.
constexpr const char* kPictureFormats = ",png_pipe,jpeg_pipe,bmp_pipe,webp_pipe,ppm_pipe,pgm_pipe";
constexpr int kBufferSize = 64 * 1024;

struct LocalFile {
    LocalFile() = default;
    // The AVIOContext keeps a pointer to this object, so it must not be copied.
    LocalFile(const LocalFile&) = delete;
    LocalFile& operator=(const LocalFile&) = delete;
    ~LocalFile() {
        // The format goes first because it still refers to `bytes`, and it does not close an
        // AVIOContext it was given. The buffer is freed through the context, since FFmpeg may have
        // replaced the one first handed over.
        avformat_close_input(&format);
        if (bytes) av_freep(&bytes->buffer);
        avio_context_free(&bytes);
        if (descriptor >= 0) close(descriptor);
    }

    int descriptor = -1;
    std::int64_t size = 0;
    AVIOContext* bytes = nullptr;
    AVFormatContext* format = nullptr;
};

int ReadBytes(void* file, std::uint8_t* buffer, int size) {
    const auto count = read(static_cast<LocalFile*>(file)->descriptor, buffer, size);
    if (count < 0) return AVERROR(errno);
    // FFmpeg expects the end as an error code, not as a count of 0.
    return count == 0 ? AVERROR_EOF : static_cast<int>(count);
}

std::int64_t SeekBytes(void* opaque, std::int64_t offset, int whence) {
    const auto& file = *static_cast<LocalFile*>(opaque);
    // This asks for the size and must not move the file position.
    if (whence & AVSEEK_SIZE) return file.size;
    // AVSEEK_FORCE is FFmpeg's own flag, which lseek would not understand.
    const auto position = lseek(file.descriptor, offset, whence & ~AVSEEK_FORCE);
    return position < 0 ? AVERROR(errno) : position;
}

int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

}  // namespace

Input OpenLocalFile(const std::string& path, StillPictures stills) {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    const auto file = std::make_shared<LocalFile>();
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    file->descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (file->descriptor < 0 || fstat(file->descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw Error("Could not open the media file " + path);
    }
    file->size = status.st_size;
    file->bytes = avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0,
                                     file.get(), ReadBytes, nullptr, SeekBytes);
    file->format = avformat_alloc_context();
    if (!file->bytes || !file->format) throw std::bad_alloc();
    file->format->pb = file->bytes;
    file->format->io_open = RefuseToOpen;
    const std::string formats =
        std::string(kFormats) + (stills == StillPictures::Accept ? kPictureFormats : "");
    // The context frees both lists itself, so they must come from FFmpeg's allocator.
    file->format->format_whitelist = av_strdup(formats.c_str());
    file->format->protocol_whitelist = av_strdup("none");

    const std::string failure = "Could not read the media file " + path;
    // On failure this frees the context and sets the pointer to null, so the destructor does not
    // free it again.
    Check(avformat_open_input(&file->format, "", nullptr, nullptr), failure);
    Check(avformat_find_stream_info(file->format, nullptr), failure);
    // Points to the format but shares ownership of `file`.
    return {file, file->format};
}

}  // namespace quor::ffmpeg
