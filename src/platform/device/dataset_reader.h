#pragma once

#include <string>
#include <vector>

namespace quor {

struct DatasetImage {
    std::string name;
    float width = 1;          // of the printed marker, in the dataset's units
    std::string pictureFile;  // the bytes of a PNG or JPEG file
};

// Any thread may call it.
class DatasetReader {
public:
    virtual ~DatasetReader() = default;

    // Reads a description file and the ".dat" file of the same name beside it. A bad target is logged
    // and left out; throws Error when a file is missing or damaged, or no target is left.
    virtual std::vector<DatasetImage> Read(const std::string& descriptionPath) const = 0;
};

}  // namespace quor
