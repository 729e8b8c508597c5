#pragma once

#include "platform/device/dataset_reader.h"

namespace quor {

// Reads an XML description with `ImageTarget` elements, and a zip with "<name>.png" or "<name>.jpg"
// for each. Nothing is ever unpacked to disk.
class ZipDatasetReader final : public DatasetReader {
public:
    std::vector<DatasetImage> Read(const std::string& descriptionPath) const override;
};

}  // namespace quor
