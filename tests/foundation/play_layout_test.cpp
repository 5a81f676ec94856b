// The play layout: the shipped file, the camera fit it gives and where it puts the board window.

#include "foundation/play_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

constexpr float kWindow = 7.2f;  // nine cells of 0.8

TEST(PlayLayout, TheShippedFileIsTheBuiltInLayout) {
  std::ifstream in(std::filesystem::path(LUMORA_SOURCE_DIR) / "assets/settings/play_layout.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  const auto layout = PlayLayout::FromJson(text.str(), problem);
  ASSERT_TRUE(layout) << problem;
  const PlayLayout builtIn;
  EXPECT_FLOAT_EQ(layout->hudBand, builtIn.hudBand);
  EXPECT_FLOAT_EQ(layout->boosterBand, builtIn.boosterBand);
  EXPECT_FLOAT_EQ(layout->sideMargin, builtIn.sideMargin);
  EXPECT_FLOAT_EQ(layout->canvasWidth, 540.f);
  EXPECT_FLOAT_EQ(layout->canvasHeight, 960.f);
}

// The built-in layout is the camera fit of the play scene: 6.67 on a 9:16 screen, more height on a
// narrower one so that the 7.5 units of the board window and its margins stay in the width.
TEST(PlayLayout, CameraFit) {
  const PlayLayout layout;
  struct Case {
    int width, height;
    float halfHeight;
  };
  for (const Case& c :
       {Case{540, 960, 6.67f}, Case{1080, 1920, 6.67f}, Case{1080, 2340, 8.13f}, Case{1536, 2048, 6.67f}}) {
    const float size = layout.CameraHalfHeight(kWindow, c.width, c.height);
    EXPECT_NEAR(size, c.halfHeight, 0.006f) << c.width << " x " << c.height;
    const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    EXPECT_GE(2.f * size * aspect, 7.5f - 1e-4f) << "the board and its margins fit across";
  }
  EXPECT_NEAR(2.f * layout.CameraHalfHeight(kWindow, 1080, 2340) * (1080.f / 2340.f), 7.5f, 1e-4f);
  EXPECT_NEAR(layout.WindowBelowCamera(kWindow), 1.35f, 1e-5f) << "two rows and 0.25 below the window's top row";
}

// On the reference canvas the window fills the width between the margins and its centre lies
// half way between the bands, whatever the bands are.
TEST(PlayLayout, TheWindowIsCentredBetweenTheBands) {
  for (const auto& [hud, booster] : {std::pair{307.2f, 112.8f}, std::pair{200.f, 200.f}, std::pair{360.f, 60.f}}) {
    PlayLayout layout;
    layout.hudBand = hud;
    layout.boosterBand = booster;
    const float ppu = 960.f / 2.f / layout.CameraHalfHeight(kWindow, 540, 960);
    EXPECT_NEAR(kWindow * ppu, 540.f - 2.f * layout.sideMargin, 0.01f);
    const float centreFromTop = 480.f + layout.WindowBelowCamera(kWindow) * ppu;
    EXPECT_NEAR(centreFromTop, hud + (960.f - hud - booster) / 2.f, 0.01f) << hud << " / " << booster;
  }
  PlayLayout tall;
  tall.hudBand = 400.f;
  tall.boosterBand = 300.f;
  const float ppu = tall.PixelsPerUnit(kWindow);
  EXPECT_NEAR(kWindow * ppu, 260.f, 0.01f) << "bands that leave less height than width shrink the board";
}

TEST(PlayLayout, ABadFileKeepsTheBuiltInLayout) {
  struct Case {
    const char* text;
    const char* problem;
  };
  for (const Case& c :
       {Case{"[1, 2]", "is not a JSON object"}, Case{R"({"hudBand": "big"})", "hudBand"},
        Case{R"({"sideMargin": -4})", "sideMargin"}, Case{R"({"canvas": [540]})", "canvas"},
        Case{R"({"hudBand": 600, "boosterBand": 400})", "no room"}, Case{R"({"sideMargin": 300})", "no room"}}) {
    testing::TempAssets assets;
    assets.Write("settings/play_layout", c.text);
    PlayLayout odd;
    odd.hudBand = 1.f;
    PlayLayout::SetCurrent(odd);
    engine::LogCapture log;
    PlayLayout::Load();
    ASSERT_EQ(log.Lines().size(), 1u) << c.text;
    EXPECT_NE(log.Lines().front().find(c.problem), std::string::npos) << log.Lines().front();
    EXPECT_NE(log.Lines().front().find("built-in layout"), std::string::npos);
    EXPECT_FLOAT_EQ(PlayLayout::Current().hudBand, PlayLayout{}.hudBand);
  }
  testing::TempAssets assets;
  assets.Write("settings/play_layout", R"({"hudBand": 250, "boosterBand": 90})");
  PlayLayout::Load();
  EXPECT_FLOAT_EQ(PlayLayout::Current().hudBand, 250.f);
  EXPECT_FLOAT_EQ(PlayLayout::Current().sideMargin, 10.8f) << "a field left out keeps its built-in value";
  PlayLayout::SetCurrent({});
}

}  // namespace
}  // namespace game
