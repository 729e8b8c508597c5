#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/core/bitmap.h"
#include "platform/core/color.h"
#include "platform/core/vectors.h"

namespace quor::test {

// At a screen point, which counts from the bottom left.
Color PixelAt(const Bitmap& picture, Vector2 point);

// `EXPECT_TRUE(Shows(picture, {10, 20}, Color::White()))`; the tolerance holds for each channel.
testing::AssertionResult Shows(const Bitmap& picture, Vector2 point, Color expected, float tolerance = 0.03f);

// Writes <name>.png into the folder that the environment variable QUOR_SHOTS names, if it is set.
void KeepPicture(const Bitmap& picture, const std::string& name);

}  // namespace quor::test
