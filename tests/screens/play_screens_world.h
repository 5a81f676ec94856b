#pragma once
// The play scene with its screens, seeded, on a stage written for the test: entered directly
// (as at a launch) or through the curtain (as from a stage button), stepped headless or drawn
// offscreen by the SDL backend so that a test can read the pixels of the HUD and the popups.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/sound_table.h"
#include "engine/input/input_system.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_catalog.h"
#include "engine/sdl/sdl_app.h"
#include "engine/ui/rect_transform.h"
#include "foundation/loading_image_manager.h"
#include "foundation/sound_manager.h"
#include "screens/game_ui.h"
#include "screens/popup_manager.h"
#include "turn/auto_play.h"
#include "turn/turn_world.h"

namespace game::testing {

// A board without groups but for a red trio in column 4 (rows 6 to 8), with a mission of 12 red
// and one of 9 blue blocks.
inline StageMapData TrioStage(int moves = 20) {
  return PlainStage(
      WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), moves,
      {EncodeMission(0, static_cast<int>(EColor::RED), 12), EncodeMission(0, static_cast<int>(EColor::BLUE), 9)});
}

// Pixels of `a` that differ from `b` (regions of one widget, so of one size).
inline int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}

// How many colours a region shows: more than two where something is drawn over a plain ground.
inline int Colours(const std::vector<std::uint32_t>& region) {
  return static_cast<int>(std::set<std::uint32_t>(region.begin(), region.end()).size());
}

struct PlayScreensOptions {
  std::uint64_t seed = 11;
  // Entered as from a stage button: the curtain opens with this picture (100: black).
  bool throughCurtain = false;
  int image = 0;
  // Drawn offscreen at 540 x 960, so that Pixel() reads the frame.
  bool pixels = false;
  // With the sound manager that lives across scenes (made as the start-up scenes make it).
  bool sound = false;
};

class PlayScreensWorld {
 public:
  explicit PlayScreensWorld(const StageMapData& stage, PlayScreensOptions options = {})
      : PlayScreensWorld(stage.ToJson().dump(), options) {}
  // A stage file's text (the game's own stage files, for instance).
  explicit PlayScreensWorld(const std::string& stageJson, PlayScreensOptions options = {}) {
    engine::Random::InitState(options.seed);
    const std::filesystem::path source = LUMORA_SOURCE_DIR;
    assets.Write("MapData/0001", stageJson);
    assets.Write("MapData/Base_Mapdata", stageJson);
    assets.Write("BlockData", ReadFile(source / "tests/fixtures/board/BlockData.json"));
    for (const char* settings : {"pool_GameScene", "sprite_container", "tablet_container", "popup_timings",
                                 "play_layout", "links", "ad_units", "sounds", "sound_manager", "rewards"}) {
      assets.Write(std::string("settings/") + settings,
                   ReadFile(source / "assets/settings" / (std::string(settings) + ".json")));
    }
    for (const char* effects : {"effects", "settings/particles", "settings/mission_sprites"})
      assets.CopyShipped(effects);
    assets.Write("Localization/Terms", ReadFile(source / "assets/Localization/Terms.json"));
    engine::Localization::Load();
    engine::Localization::SetCurrentLanguage("English");
    sprites = engine::SpriteCatalog::Scan((source / "assets/sprites").string());
    sprites.AddToSpriteLibrary();
    if (options.pixels) {
      engine::sdl::WindowOptions window;
      window.offscreen = true;
      std::string error;
      app = engine::sdl::SdlApp::Open(world, window, sprites, {}, error);
      EXPECT_NE(app, nullptr) << error;
      if (app) app->SetKeepLastFrame(true);
    }
    PlayState::Of(world).StageNumber = 1;
    if (options.sound) {
      engine::SoundTable::Load().AddToClipLibrary();
      engine::GameObject& holder = world.CreateObject("SoundManager");
      world.DontDestroyOnLoad(holder);
      holder.AddComponent<SoundManager>().Setting();
    }
    if (options.throughCurtain) {
      LoadingImageManager& crossing = LoadingImageManager::Of(world);
      crossing.CallLoadingPopup = true;
      crossing.LoadingImageNumber = options.image;
    }
    lumora::RegisterScenes(world);
    world.LoadScene("GameScene");
    Step(2);  // the scene is built at the end of the first frame; its objects start in the second
    rules = StageManager::GetInstance();
    registry = BlockManager::GetInstance();
    board = TileManager::GetInstance();
    logic = LogicManager::GetInstance();
    host = PopupManager::FindOrNull();
    hud = world.FindObjectOfType<GameUI>();
  }
  ~PlayScreensWorld() { AutoPlay::Of(world).tapsByItself = false; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      if (app) {
        app->RunFrame(kFrame, /*last=*/true);  // every frame is kept for Pixel()
      } else {
        world.Step(kFrame);
      }
    }
  }
  // Frames until `done` holds (checked after each), or -1 after `limit` frames.
  int StepUntil(const std::function<bool()>& done, int limit = 1200) {
    for (int frames = 1; frames <= limit; ++frames) {
      Step();
      if (done()) return frames;
    }
    return -1;
  }
  bool IsWaiting() const { return logic && logic->GetStateName() == "WAITUSERINPUT" && !board->ShuffleOn; }
  int StepUntilWaiting(int limit = 1200) {
    return StepUntil([this] { return IsWaiting(); }, limit);
  }

  engine::InputSystem& Input() { return world.GetSystem<engine::InputSystem>(); }
  // A press and a release at a screen pixel (origin bottom left) within one frame.
  void Click(engine::Vector2 screen) {
    Input().PushPointer({engine::PointerPhase::Move, screen});
    Input().PushPointer({engine::PointerPhase::Down, screen});
    Input().PushPointer({engine::PointerPhase::Up, screen});
    Step();
  }
  void ClickBlock(int x, int y) {
    engine::Vector2 screen;
    const GameBlock* block = board->GetTileOrNull({x, y})->NormalBlock();
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(engine::TestPointer::ScreenPosition(block->transform().Position().xy(), screen));
    Click(screen);
  }
  // The centre of a widget on the screen.
  static engine::Vector2 Centre(const engine::Component& widget) {
    const engine::Rect r = engine::RectTransform::Require(widget.gameObject()).ScreenRect();
    return {r.x + r.width / 2.f, r.y + r.height / 2.f};
  }
  void ClickWidget(const engine::Component& widget) { Click(Centre(widget)); }
  // The back key pressed and let go within one frame, as a key tap reaches the game.
  void TapBackKey() {
    Input().PushKey(engine::Key::Escape, true);
    Input().PushKey(engine::Key::Escape, false);
    Step();
  }

  // ARGB of the last frame at a pixel counted from the top left, as in a picture.
  std::uint32_t Pixel(int x, int y) const {
    SDL_Surface* frame = app ? app->LastFrameOrNull() : nullptr;
    if (!frame) return 0;
    return static_cast<const std::uint32_t*>(frame->pixels)[y * (frame->pitch / 4) + x] | 0xFF000000u;
  }
  // Every pixel of a widget's rectangle on screen, row by row.
  std::vector<std::uint32_t> Region(const engine::Component& widget) const {
    return Region(engine::RectTransform::Require(widget.gameObject()).ScreenRect());
  }
  // Every pixel of a screen rectangle (origin bottom left), row by row from the top.
  std::vector<std::uint32_t> Region(const engine::Rect& r) const {
    SDL_Surface* frame = app ? app->LastFrameOrNull() : nullptr;
    std::vector<std::uint32_t> pixels;
    if (!frame) return pixels;
    const int top = frame->h - static_cast<int>(r.y + r.height);
    for (int y = std::max(0, top); y < std::min(frame->h, top + static_cast<int>(r.height)); ++y) {
      for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(frame->w, static_cast<int>(r.x + r.width)); ++x) {
        pixels.push_back(Pixel(x, y));
      }
    }
    return pixels;
  }
  bool SaveFrame(const std::filesystem::path& file) const {
    SDL_Surface* frame = app ? app->LastFrameOrNull() : nullptr;
    return frame && engine::sdl::SavePng(*frame, file);
  }

  // The popup of that kind nearest the top of the stack, shown or prepared hidden.
  template <class T>
  T* TopPopupOrNull() const {
    for (int i = StackSize() - 1; i >= 0; --i) {
      if (T* popup = host->transform().GetChild(i)->gameObject().GetComponent<T>()) return popup;
    }
    return nullptr;
  }
  int StackSize() const { return host ? host->transform().ChildCount() : 0; }

  engine::LogCapture log;
  TempAssets assets;
  engine::SpriteCatalog sprites;
  engine::World world;
  std::unique_ptr<engine::sdl::SdlApp> app;
  StageManager* rules = nullptr;
  BlockManager* registry = nullptr;
  TileManager* board = nullptr;
  LogicManager* logic = nullptr;
  PopupManager* host = nullptr;
  GameUI* hud = nullptr;
};

}  // namespace game::testing
