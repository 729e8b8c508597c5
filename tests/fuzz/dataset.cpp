// A marker dataset as a download leaves it: the XML description, then the zip of pictures, which
// the input holds from its first local file header ("PK\3\4") on. Each picture is then decoded and
// prepared for recognition, as the AR session does.
#include <algorithm>
#include <string>

#include "backends/dataset/zip_dataset_reader.h"
#include "backends/image/png_jpeg_codec.h"
#include "backends/vision/opencv_vision.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/core/log.h"

using namespace quor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    static const PngJpegCodec codec;
    static const OpenCvVision vision;
    const std::string_view input = fuzz::Text(data, size);
    const std::size_t split = std::min(input.find("PK\3\4"), input.size());

    fuzz::WriteScratchFile("markers.dat", input.substr(split));
    const std::string description = fuzz::WriteScratchFile("markers.xml", input.substr(0, split));
    LogErrorsOf([&] {
        for (const DatasetImage& image : ZipDatasetReader().Read(description))
            LogErrorsOf([&] { vision.Prepare(codec.Decode(image.pictureFile)); });
    });
    return 0;
}
