/*
 * Checks lookup, adding and replacing by name in the sprite library, whose entries are shared by
 * the whole process, so each test uses names of its own.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_library.h"

namespace engine {
namespace {

TEST(AssetLibrary, GetsByNameAndNullForAnUnknownName) {
  EXPECT_EQ(SpriteLibrary::Get("SpriteLibraryTest_Missing"), nullptr);
  SpritePtr added = SpriteLibrary::Add(Sprite{.name = "SpriteLibraryTest_Tile", .size = {0.8f, 0.8f}});
  EXPECT_EQ(SpriteLibrary::Get("SpriteLibraryTest_Tile"), added);
  EXPECT_EQ(added->size, (Vector2{0.8f, 0.8f}));
}

TEST(AssetLibrary, AddingTheSameNameReplacesButKeepsOldPointersValid) {
  SpritePtr first = SpriteLibrary::Add(Sprite{.name = "SpriteLibraryTest_Twice", .size = {1.f, 1.f}});
  SpritePtr second = SpriteLibrary::Add(Sprite{.name = "SpriteLibraryTest_Twice", .size = {2.f, 2.f}});
  EXPECT_EQ(SpriteLibrary::Get("SpriteLibraryTest_Twice"), second);
  // Replacing changes what the name finds; it must not write into the sprite that earlier holders
  // still point to.
  EXPECT_EQ(first->size, (Vector2{1.f, 1.f}));
}

}  // namespace
}  // namespace engine
