#pragma once

#include <string>

#include "model/content.h"

// What the pictures of a record are called in the store's folders.
namespace quor {

inline std::string ThumbnailName(const ContentEntry& entry) {
    return entry._id + ".thumbnail";
}
inline std::string ScreenshotName(const ContentEntry& entry) {
    return entry._id + ".screenshot";
}
inline std::string ImageName(const ContentEntryGroup& group) {
    return group._id + ".cegthumbnail";
}
inline std::string ImageName(const Marker& marker) {
    return marker._id + ".marker";
}

}  // namespace quor
