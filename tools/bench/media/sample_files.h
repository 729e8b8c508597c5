#pragma once

#include <string>

namespace quor::bench {

// Files made for a measurement, in a folder that goes with this object.
class SampleFiles {
public:
    SampleFiles();
    SampleFiles(const SampleFiles&) = delete;
    SampleFiles& operator=(const SampleFiles&) = delete;
    ~SampleFiles();

    const std::string& Folder() const { return folder; }
    // A pan over a grainy pattern as H.264, 30 pictures a second, at the bit rate of a streamed film.
    std::string Video(int width, int height, int frames) const;
    // Pages of text.
    std::string Pdf(int pages) const;

private:
    std::string folder;
};

}  // namespace quor::bench
