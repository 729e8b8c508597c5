#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/described/ui_instance_description.h"

namespace quor::described {

// Reads, writes and builds description trees. Main thread only.
class UIInstantiator {
public:
    using Tree = std::shared_ptr<UIInstanceDescription>;

    UIInstantiator() { RegisterDescribedUI(); }

    // Makes objects in the current scene and returns the topmost, which the caller destroys; null
    // for no description. Without a message bus, buttons only log their messages.
    GameObject* InstantiateUIRecursively(const Tree& description, RectTransform* parent = nullptr,
                                         const UIInstantiationContext& context = {}) const;

    // Null for a missing or empty file, and for malformed JSON, which is logged.
    Tree DeserializeUIInstanceDescriptionFromFile(const std::string& path) const;
    Tree DeserializeUIInstanceDescription(std::string_view json) const;
    void SerializeUIInstanceDescription(const Tree& tree, const std::string& path) const;

    // The text is on the object itself or, when it is too tall for that, in a scroll view on it.
    static Text& AddAndConfigureTextComponent(GameObject& object, const OptionalText& text,
                                              const TextProperties& properties);

private:
    static Text& AddScrollView(RectTransform& rect);
};

}  // namespace quor::described
