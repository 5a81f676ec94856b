/*
 * Checks a block of named shader values: a value reads back under its name and kind, and a read
 * that finds no match returns the caller's fallback.
 */
#include "engine/render/material_property_block.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MaterialPropertyBlock, ValuesReadBackByNameAndKind) {
  MaterialPropertyBlock block;
  EXPECT_TRUE(block.IsEmpty());
  block.SetFloat("_FlashAmount", 0.75f);
  block.SetColor("_Color", Color{0.f, 1.f, 0.f, 0.5f});
  block.SetVector("_Offset", Vector3{1.f, 2.f, 3.f});
  EXPECT_FLOAT_EQ(block.GetFloat("_FlashAmount"), 0.75f);
  EXPECT_EQ(block.GetColor("_Color"), (Color{0.f, 1.f, 0.f, 0.5f}));
  EXPECT_EQ(block.GetVector("_Offset"), (Vector3{1.f, 2.f, 3.f}));
  block.SetFloat("_Color", 2.f);  // a name holds one value; the last write decides its kind
  EXPECT_FLOAT_EQ(block.GetFloat("_Color"), 2.f);
}

TEST(MaterialPropertyBlock, MissingOrOtherKindReadsAsTheFallback) {
  MaterialPropertyBlock block;
  block.SetFloat("_FlashAmount", 0.75f);
  EXPECT_FLOAT_EQ(block.GetFloat("_Missing", -1.f), -1.f);
  // The name exists but holds a float, so a colour read gives the fallback and converts nothing.
  // HasProperty ignores the kind and still finds it.
  EXPECT_EQ(block.GetColor("_FlashAmount", Color::White()), Color::White());
  EXPECT_TRUE(block.HasProperty("_FlashAmount"));
  block.Clear();
  EXPECT_FALSE(block.HasProperty("_FlashAmount"));
}

}  // namespace
}  // namespace engine
