#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace quor {

// One news item: its title, a message that folds out, and a button for its link.
class NewsListEntryUI final : public Component {
public:
    // Shows the item folded. It may be called while the list is not shown, and again.
    void Setup(std::string titleText, std::string messageText, std::string link);
    void OnExpandToggle();
    void OnClickedLink() const;

    Handle<Text> title, message;
    Handle<Button> linkButton, expandToggle;
    Handle<GameObject> toggleImage;  // the arrow

private:
    void Expand(bool expanded);

    std::string _link;
    bool wired = false;
};

}  // namespace quor
