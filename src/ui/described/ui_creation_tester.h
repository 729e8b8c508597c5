#pragma once

#include "platform/engine/component.h"
#include "ui/described/ui_instantiator.h"

namespace quor::described {

// A sample: when it starts, it writes a form to "ui.json" among the packaged files, reads it back
// and builds it.
class UICreationTester final : public Component {
public:
    // Its pictures are read from `folder`.
    static UIInstantiator::Tree FormSample(const std::string& folder);
    // A panel at each of the nine alignments, and two placed by percentages.
    static UIInstantiator::Tree AlignmentSample();

    UIInstantiator uiService;

private:
    void Start() override;
};

}  // namespace quor::described
