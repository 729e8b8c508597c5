#pragma once

#include <string>

#include "backends/media/ffmpeg.h"

namespace quor::ffmpeg {

enum class StillPictures { Refuse, Accept };

// Opens a regular file in one of the common self-contained video and sound formats, whatever its
// name. FFmpeg gets its bytes and nothing else: no path, no protocol, no way to open a second
// input, so playlists and external references lead nowhere. Throws Error.
Input OpenLocalFile(const std::string& path, StillPictures stills = StillPictures::Refuse);

}  // namespace quor::ffmpeg
