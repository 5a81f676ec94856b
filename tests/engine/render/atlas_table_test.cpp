/*
 * Tests how a JSON table of sprite descriptions is parsed into atlas entries and how these reach
 * the sprite library. Parse also takes a name for the table, which appears in its log messages. A
 * bad entry is logged and left out while its neighbours stay, and an unusable table gives no
 * entries at all. The parsing of hex colours, on which the entries depend, is also tested by
 * itself.
 */
#include "engine/render/atlas_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"

namespace engine {
namespace {

TEST(AtlasTable, ReadsAnEntryWithItsDefaults) {
  // Red gives only the required shape and fill, so its other values show the defaults: opaque, 80
  // by 80 pixels, with an edge derived from the fill. Tall sets every field itself.
  AtlasTable table = AtlasTable::Parse(
      R"({"sprites": {"Red": {"shape": "circle", "fill": "#ff0000"},
                      "Tall": {"shape": "star", "fill": "#00ff0080", "edge": "#000000", "glyph": "3",
                               "glyphColor": "#102030", "pixels": [40, 120]}}})",
      "fixture");
  ASSERT_EQ(table.Entries().size(), 2u);
  const AtlasEntry* red = table.FindOrNull("Red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->shape, AtlasShape::Circle);
  EXPECT_EQ(red->fill, (Color{1.f, 0.f, 0.f, 1.f}));
  EXPECT_LT(red->edge.r, red->fill.r) << "the default outline is a darker fill";
  EXPECT_EQ(red->width, 80);
  EXPECT_EQ(red->height, 80);
  const AtlasEntry* tall = table.FindOrNull("Tall");
  ASSERT_NE(tall, nullptr);
  // The last two digits, 80 in hex, are 128 of 255, about 0.502; the tolerance allows for float
  // rounding.
  EXPECT_NEAR(tall->fill.a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(tall->glyph, "3");
  EXPECT_EQ(tall->width, 40);
  EXPECT_EQ(tall->height, 120);
  EXPECT_EQ(table.FindOrNull("Missing"), nullptr);
}

TEST(AtlasTable, EntriesReachTheSpriteLibraryAtTheirSize) {
  AtlasTable table = AtlasTable::Parse(
      R"({"sprites": {"TestWide": {"shape": "capsule", "fill": "#00ff00", "pixels": [160, 40]}}})", "fixture");
  table.AddToSpriteLibrary();
  SpritePtr sprite = SpriteLibrary::Get("TestWide");
  ASSERT_NE(sprite, nullptr);
  // Sizes turn from pixels into units at 100 pixels per unit, so 160 by 40 becomes 1.6 by 0.4. The
  // pivot is the centre.
  EXPECT_EQ(sprite->size, (Vector2{1.6f, 0.4f}));
  EXPECT_EQ(sprite->pivot, (Vector2{0.5f, 0.5f}));
}

TEST(AtlasTable, BadEntriesAreLoggedAndLeftOut) {
  struct Case {
    std::string entry;
    std::string field;
  };
  // Each entry breaks one rule, and "field" is the part of the message that must point to it. For
  // pixels, two numbers are needed, and neither zero nor 5000 is accepted.
  const std::vector<Case> cases = {
      {R"({"fill": "#ff0000"})", "shape is missing"},
      {R"({"shape": "blob", "fill": "#ff0000"})", "'blob' is not a known shape"},
      {R"({"shape": "circle"})", "fill"},
      {R"({"shape": "circle", "fill": "red"})", "fill"},
      {R"({"shape": "circle", "fill": "#ff00zz"})", "fill"},
      {R"({"shape": "circle", "fill": "#ff0000", "edge": 3})", "edge"},
      {R"({"shape": "circle", "fill": "#ff0000", "glyph": 7})", "glyph"},
      {R"({"shape": "circle", "fill": "#ff0000", "pixels": [0, 80]})", "pixels"},
      {R"({"shape": "circle", "fill": "#ff0000", "pixels": [80]})", "pixels"},
      {R"({"shape": "circle", "fill": "#ff0000", "pixels": [80, 5000]})", "pixels"},
      {R"("circle")", "is not an object"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    // The bad entry is placed beside a good one, so each case also shows that the rest of the
    // table survives.
    AtlasTable table = AtlasTable::Parse(
        R"({"sprites": {"Good": {"shape": "square", "fill": "#ffffff"}, "Bad": )" + c.entry + "}}", "fixture.json");
    EXPECT_NE(table.FindOrNull("Good"), nullptr) << c.entry;
    EXPECT_EQ(table.FindOrNull("Bad"), nullptr) << c.entry;
    EXPECT_TRUE(log.Contains("fixture.json entry 'Bad'")) << c.entry;
    EXPECT_TRUE(log.Contains(c.field)) << c.entry;
    EXPECT_TRUE(log.Contains("placeholder")) << c.entry;
  }
}

TEST(AtlasTable, ATableThatIsNotJsonIsEmptyAndLogged) {
  // Valid JSON is not enough: the root must be an object, and "sprites" must be present and be an
  // object as well.
  for (const char* text : {"not json", "[]", R"({"sprites": []})", "{}"}) {
    LogCapture log;
    AtlasTable table = AtlasTable::Parse(text, "broken.json");
    EXPECT_TRUE(table.Entries().empty()) << text;
    EXPECT_TRUE(log.Contains("broken.json")) << text;
  }
}

TEST(AtlasTable, HexColours) {
  struct Case {
    const char* text;
    bool valid;
    Color color;
  };
  // A colour is "#" and exactly six or eight hex digits in either case. Digits seven and eight are
  // the alpha, so "#ff000000" is a fully transparent red; without them alpha is 1. The sign in
  // "#+f0000" is refused, although common number parsers would accept it.
  const std::vector<Case> cases = {
      {"#000000", true, {0.f, 0.f, 0.f, 1.f}},
      {"#ffFFff", true, {1.f, 1.f, 1.f, 1.f}},
      {"#ff000000", true, {1.f, 0.f, 0.f, 0.f}},
      {"ff0000", false, {}},
      {"#ff00", false, {}},
      {"#ff00000", false, {}},
      {"#+f0000", false, {}},
      {"#gg0000", false, {}},
  };
  for (const auto& c : cases) {
    auto color = ParseHexColor(c.text);
    EXPECT_EQ(color.has_value(), c.valid) << c.text;
    // The colour is compared only where one was expected and parsed; the empty colours of the
    // invalid rows are placeholders.
    if (color && c.valid) {
      EXPECT_EQ(*color, c.color) << c.text;
    }
  }
}

}  // namespace
}  // namespace engine
