#pragma once

#include <string>

#include "platform/engine/graphics.h"
#include "support/engine_test.h"
#include "support/screen/pictures.h"

namespace quor::test {

// An EngineTest with the real renderer (off screen), text shaper and picture codec.
class ScreenTest : public EngineTest {
protected:
    ScreenTest();

    Graphics& graphics() const { return device.Get<Graphics>(); }
    // Runs a frame and draws it. A picture with a name is also kept, see KeepPicture.
    Bitmap Shot(const std::string& name = {});
};

}  // namespace quor::test
