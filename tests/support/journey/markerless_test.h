#pragma once

#include "support/journey/main_scene_test.h"

namespace quor::test {

// For journeys that scan nothing: without datasets, no start spends its time on preparing markers.
class MarkerlessTest : public MainSceneTest {
protected:
    MarkerlessTest() { cms.Put("datasets.json", "[]"); }
};

}  // namespace quor::test
