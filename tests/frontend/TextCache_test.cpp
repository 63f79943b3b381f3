/*
 * Checks on an offscreen canvas that the text cache treats a tab as spaces when it makes a
 * texture.
 */
#include "frontend/TextCache.h"

#include <gtest/gtest.h>

#include "frontend/FontBook.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SdlHandles.h"

namespace numeria {
namespace {

TEST(TextCache, TabsDrawAsSpacesNotAsAMissingGlyph) {
    const SdlLibraries libraries;  // SDL_ttf
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    FontBook fonts;
    TextCache cache(canvas.renderer(), fonts);
    const TextStyle style;
    const TextTexture tabbed = cache.get("Grade\t: A", style);
    const TextTexture spaced = cache.get("Grade    : A", style);
    ASSERT_NE(tabbed.texture, nullptr);
    // One tab stands against four spaces in the other string, so a replacement of another width
    // shows here.
    EXPECT_EQ(tabbed.width, spaced.width);
    EXPECT_EQ(tabbed.height, spaced.height);
}

}  // namespace
}  // namespace numeria
