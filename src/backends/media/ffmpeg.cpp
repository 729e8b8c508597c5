/*
 * Joins the caller's text and FFmpeg's reason into one Error message; zero and positive results
 * pass through as values.
 */
#include "backends/media/ffmpeg.h"

#include <fmt/core.h>

#include "platform/core/errors.h"

namespace quor::ffmpeg {

int Check(int result, std::string_view failure) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw Error(fmt::format("{}: {}", failure, reason));
}

}  // namespace quor::ffmpeg
