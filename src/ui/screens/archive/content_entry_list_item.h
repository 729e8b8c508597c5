#pragma once

#include <functional>

#include "model/forward.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace quor {

class ThumbnailGenerator;

// One entry in a list. What its two buttons do is up to the list's owner.
class ContentEntryListItem final : public Component {
public:
    using Callback = std::function<void(ContentEntryListItem&)>;

    // The buttons work once the thumbnail is there. May be called again; each callback may be empty.
    Task<> Init(ContentEntryPtr entry, Handle<ThumbnailGenerator> thumbnailGenerator, Callback playCallback,
                Callback contextMenuButtonCallback);

    const ContentEntryPtr& Entry() const { return contentEntry; }
    // The frame's height.
    void SetSize(float size) { frame->rectTransform().SetSize(kVertical, size); }
    void Select() { frame->color = selectedFrameColor; }
    void Deselect() { frame->color = defaultFrameColor; }

    Handle<Button> button, contextMenuButton;
    Handle<Text> nameLabel;
    Handle<Image> frame, icon;
    Color defaultFrameColor, selectedFrameColor;

private:
    void Start() override { Deselect(); }
    void Wire(Button& target, Callback callback);

    ContentEntryPtr contentEntry;
};

}  // namespace quor
