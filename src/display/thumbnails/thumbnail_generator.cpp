/*
 * Passes requests for pictures to the service on the same object, which is switched on for the
 * request and off after it. Init has to find that service first; until then the result is an empty
 * sprite.
 */
#include "display/thumbnails/thumbnail_generator.h"

#include "display/thumbnails/thumbnail_generator_service.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"

namespace quor {

void ThumbnailGenerator::Init(DisplayHost& root) {
    gameObject().SetActive(true);
    for (GameObject* child : gameObject().Children()) child->SetActive(true);
    thumbnailGeneratorService = gameObject().GetComponent<ThumbnailGeneratorService>();
    if (!thumbnailGeneratorService)
        return LogError("{}: Could not find ThumbnailGeneratorService component!", gameObject().name);
    thumbnailGeneratorService->Initialize(root);
}

Task<Sprite> ThumbnailGenerator::GetThumbnail(ContentEntryPtr contentEntry) {
    if (!thumbnailGeneratorService) co_return Sprite();
    // The end of an earlier request switched the object off, so it goes on again before the
    // service starts.
    gameObject().SetActive(true);
    Sprite sprite = co_await thumbnailGeneratorService->GetThumbnail(std::move(contentEntry));
    gameObject().SetActive(false);
    co_return sprite;
}

}  // namespace quor
