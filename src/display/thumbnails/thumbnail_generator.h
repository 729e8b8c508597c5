#pragma once

#include "display/display_host.h"
#include "platform/engine/texture.h"

namespace quor {

class ThumbnailGeneratorService;

// Gives the lists a picture for each entry. Its object also carries the service that chooses it.
class ThumbnailGenerator final : public Component {
public:
    void Init(DisplayHost& root);
    // No sprite without a service.
    Task<Sprite> GetThumbnail(ContentEntryPtr contentEntry);

private:
    Handle<ThumbnailGeneratorService> thumbnailGeneratorService;
};

}  // namespace quor
