#pragma once

#include "display/display_host.h"
#include "platform/engine/texture.h"

namespace quor {

class AssetService;

// Chooses an entry's picture: the CMS's thumbnail, else a screenshot of its model or image, which is
// taken once and stored, else a fixed one. An entry that is not downloaded gets the default one.
class ThumbnailGeneratorService final : public Component {
public:
    void Initialize(DisplayHost& root);

    // A screenshot that fails is logged and gives the default picture.
    Task<Sprite> GetThumbnail(ContentEntryPtr contentEntry);
    // Does nothing for an entry that is neither a model nor an image.
    Task<> CreateScreenShot(ContentEntryPtr contentEntry);

    Sprite videoSprite;
    Sprite pdfSprite;
    Sprite defaultSprite;

private:
    AssetService& Store() const;
    Task<Sprite> GetScreenShot(ContentEntryPtr contentEntry);

    Handle<QuorClientHandler> quorClientHandler;
    Handle<ThumbnailGeneratorCamera> thumbnailGeneratorCamera;
    bool cameraTaken = false;
};

}  // namespace quor
