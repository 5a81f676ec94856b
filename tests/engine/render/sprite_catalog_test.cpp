// The sprite catalog: sizes read from the SVG files, bad files left out, and the placeholder a
// name without a picture gets.

#include "engine/render/sprite_catalog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/resources/resources.h"
#include "engine/temp_folder.h"

namespace {

TEST(SpriteCatalog, ReadsSizesAndLeavesOutBadFiles) {
  struct Case {
    const char* svg;
    float width, height;
  };
  // The accepted forms are plain numbers, px units in either kind of quotes, a viewBox in place of
  // width and height (0 0 240 80 gives 240 by 80), and a stroke-width ahead of the width, which
  // must not be taken for it: 24, not 3.
  for (const Case& c : {Case{R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">)", 80.f, 40.f},
                        Case{R"(<svg width="160px" height='160px'>)", 160.f, 160.f},
                        Case{R"(<?xml version="1.0"?><svg viewBox="0 0 240 80">)", 240.f, 80.f},
                        Case{R"(<svg stroke-width="3" width="24" height="12">)", 24.f, 12.f}}) {
    const auto size = engine::SvgPixelSize(c.svg);
    ASSERT_TRUE(size) << c.svg;
    EXPECT_EQ(*size, (engine::Vector2{c.width, c.height})) << c.svg;
  }
  // No size comes from a tag that gives none, from a zero side, a percentage, a side of 90000 or a
  // text without an svg tag.
  for (const char* bad : {"<svg>", "<svg width=\"0\" height=\"10\">", "<svg width=\"80%\" height=\"80\">",
                          "<svg width=\"90000\" height=\"10\">", "not svg at all"}) {
    EXPECT_FALSE(engine::SvgPixelSize(bad)) << bad;
  }
  engine::LogCapture log;
  // Three entries leave one file and two log lines: Bad has no size, and the second Good is
  // dropped, so 80 by 80 stands and not 8 by 8.
  const auto catalog = engine::SpriteCatalog::FromTexts(
      {{"Good", R"(<svg width="80" height="80"></svg>)"}, {"Bad", "<svg>"}, {"Good", R"(<svg width="8" height="8">)"}});
  ASSERT_EQ(catalog.Files().size(), 1u);
  EXPECT_EQ(catalog.FindOrNull("Good")->pixels, (engine::Vector2{80.f, 80.f})) << "the first of two names is kept";
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(SpriteCatalog, ANameWithoutAPictureIsAPlaceholderLoggedOnce) {
  const auto catalog = engine::SpriteCatalog::FromTexts({{"CatalogTestBox", R"(<svg width="160" height="80">)"}});
  catalog.AddToSpriteLibrary();
  engine::SpriteCatalog::UsePlaceholderForUnknownNames();
  // 160 by 80 pixels become 1.6 by 0.8 units, which is 100 pixels to the unit.
  EXPECT_EQ(engine::SpriteLibrary::Get("CatalogTestBox")->size, (engine::Vector2{1.6f, 0.8f}));
  engine::LogCapture log;
  const auto missing = engine::SpriteLibrary::Get("CatalogTestMissing");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->size, engine::kPlaceholderSpriteSize);
  // The second request gives the same sprite as the first and adds no line, hence the count of one
  // below.
  EXPECT_EQ(engine::SpriteLibrary::Get("CatalogTestMissing"), missing);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines().front().find("CatalogTestMissing.svg"), std::string::npos) << log.Lines().front();
  EXPECT_EQ(engine::SpriteLibrary::Get(""), nullptr) << "an empty name asks for no picture";
  // Without the fallback an unknown name is null again. The name asked for next is a new one, so
  // no earlier placeholder can answer for it.
  engine::SpriteLibrary::SetFallback(nullptr);
  EXPECT_EQ(engine::SpriteLibrary::Get("CatalogTestOther"), nullptr);
}

TEST(SpriteCatalog, ARunThatDrawsNothingReadsAPicturesSizeWhenItsNameIsFirstAskedFor) {
  engine::testing::TempFolder assets;
  assets.Write("sprites/a/OnDemandBox.svg", R"(<svg width="8" height="8">)");
  // The same name later in path order: "a" comes before "a-b", though '-' sorts before '/'.
  assets.Write("sprites/a-b/OnDemandBox.svg", R"(<svg width="16" height="16">)");
  assets.Write("sprites/OnDemandBad.svg", "<svg>");
  // Root tags that begin or end past the first kilobyte, which is all a size usually needs.
  assets.Write("sprites/OnDemandFar.svg", "<!--" + std::string(3000, 'x') + R"(--><svg width="40" height="20">)");
  // The comment takes 4 + 1000 + 3 bytes, so this tag begins at byte 1007 and ends past 1024,
  // while the one above begins at 3007.
  assets.Write("sprites/OnDemandAcross.svg", "<!--" + std::string(1000, 'x') + R"(--><svg width="20" height="40">)");
  engine::Resources::SetRoot(assets.Path());
  engine::LogCapture log;
  // The files and the root have to be in place before this call, which lists the folder. The name
  // clash is logged now; OnDemandBad is not mentioned until its size is wanted.
  engine::SpriteCatalog::ServeSizesOnDemand();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("a-b/OnDemandBox.svg has the same name as a/OnDemandBox.svg")) << log.Lines()[0];
  // Read when asked for, not when listed.
  assets.Write("sprites/a/OnDemandBox.svg", R"(<svg width="160" height="80">)");
  // The size read at listing time would have given 0.08 by 0.08, and the file in a-b 0.16 by 0.16.
  EXPECT_EQ(engine::SpriteLibrary::Get("OnDemandBox")->size, (engine::Vector2{1.6f, 0.8f}));
  EXPECT_EQ(engine::SpriteLibrary::Get("OnDemandFar")->size, (engine::Vector2{0.4f, 0.2f}));
  EXPECT_EQ(engine::SpriteLibrary::Get("OnDemandAcross")->size, (engine::Vector2{0.2f, 0.4f}));
  EXPECT_EQ(engine::SpriteLibrary::Get("OnDemandBad")->size, engine::kPlaceholderSpriteSize);
  EXPECT_TRUE(log.Contains("OnDemandBad.svg has no width and height"));
  EXPECT_EQ(engine::SpriteLibrary::Get("OnDemandMissing")->size, engine::kPlaceholderSpriteSize);
  EXPECT_TRUE(log.Contains("no picture OnDemandMissing.svg"));
  EXPECT_EQ(engine::SpriteLibrary::Get(""), nullptr);
  // The fallback and the root are static and outlast this test, so both are put back for whichever
  // test runs next.
  engine::SpriteLibrary::SetFallback(nullptr);
  engine::Resources::SetRoot("assets");
}

}  // namespace
