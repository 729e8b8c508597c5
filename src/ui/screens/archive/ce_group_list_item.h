#pragma once

#include "model/forward.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/screens/forward.h"

namespace quor {

class ArchiveService;

// A group in the archive: a header that folds a list of its entries in and out.
class CEGroupListItem final : public Component {
public:
    // The group's picture, if it has one, takes the place of its title. The `first` group then opens.
    Task<> Init(ContentEntryGroupPtr group, Handle<ArchiveService> archiveService, Handle<HelloARCore> root,
                bool first);
    void OnToggle();
    void OnDetails();

    Handle<Text> titleLabel;
    Handle<Image> titleImage;
    Handle<Button> detailsButton, toggleButton;
    Handle<GameObject> toggleImage;  // the arrow
    Handle<GameObject> contentList;

private:
    void Start() override;
    void SetExpanded(bool expanded);

    Handle<HelloARCore> helloARCore;
    ContentEntryGroupPtr contentEntryGroup;
};

}  // namespace quor
