/*
 * Builds the scenes that lead into play and the managers that outlive them. The first scene holds
 * only a LoadDummy; the loading scene creates the managers unloaded and gives a LoadManager the
 * gauge and a callback that starts the services; the main scene shows a Play button that opens the
 * game scene. Managers are looked up before they are made, so any of these scenes can ask for them
 * without creating a second set.
 */
#include "scenes/start_scenes.h"

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "foundation/data_container.h"
#include "foundation/language_manager.h"
#include "foundation/load_dummy.h"
#include "foundation/load_manager.h"
#include "foundation/loading_bar_controller.h"
#include "foundation/loading_image_manager.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "scenes/game_scene.h"
#include "scenes/ui_build.h"
#include "services/firebase_manager.h"
#include "services/flurry_manager.h"
#include "services/gpgs_manager.h"
#include "services/gpgs_save_manager.h"

namespace game {
namespace {

using engine::Color;
using ui::Place;

constexpr Color kBackground{0.07f, 0.1f, 0.2f, 1.f};
constexpr Color kGaugeBack{0.05f, 0.07f, 0.14f, 1.f};
constexpr Color kGaugeFill{0.98f, 0.75f, 0.2f, 1.f};
constexpr Color kPlayButton{0.2f, 0.62f, 0.32f, 1.f};

// The manager of the run, made (and `load`ed) when there is none yet.
template <class T>
T& Lasting(engine::World& world, const char* name, const std::function<void(T&)>& load = {}) {
  // An existing manager is returned as it is and `load` is not run on it, so asking again never
  // reloads its data.
  if (T* found = T::GetInstance()) return *found;
  engine::GameObject& holder = world.CreateObject(name);
  world.DontDestroyOnLoad(holder);
  T& made = holder.AddComponent<T>();
  if (load) load(made);
  return made;
}

// A camera for the scene and a screen-filling canvas of the reference layout.
engine::GameObject& Screen(engine::World& world) {
  engine::GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag(engine::Camera::kMainCameraTag);
  camera.transform().SetPosition({0.f, 0.f, -10.f});
  camera.AddComponent<engine::Camera>().backgroundColor = kBackground;
  engine::GameObject& canvas = ui::AddScreenCanvas(world);
  ui::AddImage(canvas, "Background", Place::Fill(), {}, kBackground);
  return canvas;
}

}  // namespace

void MakeLastingManagers(engine::World& world, LoadNow load) {
  // The choice counts only for managers made by this call. If the loading scene made them
  // unloaded, a later call with Yes finds them and loads nothing.
  const bool now = load == LoadNow::Yes;
  Lasting<PlayerData>(world, "PlayerData", [now](PlayerData& player) {
    if (now) player.LoadData();
  });
  Lasting<DataContainer>(world, "DataContainer", [now, &world](DataContainer& data) {
    // The game data is loaded for the stage that the play state names at this moment.
    if (now) data.InitData(PlayState::Of(world).StageNumber);
  });
  Lasting<LanguageManager>(world, "LanguageManager", [now](LanguageManager& language) {
    if (now) language.Init();
  });
  // Runs whichever choice was made, unlike the loading steps above.
  Lasting<SoundManager>(world, "SoundManager", [](SoundManager& sound) { sound.Setting(); });
  Lasting<FirebaseManager>(world, "FirebaseManager");
}

void BuildFirstScene(engine::World& world) {
  world.CreateObject("LoadDummy").AddComponent<LoadDummy>();
}

void BuildLoadScene(engine::World& world) {
  MakeLastingManagers(world, LoadNow::No);
  Lasting<GpgsManager>(world, "GpgsManager");
  Lasting<FlurryManager>(world, "FlurryManager");
  Lasting<GpgsSaveManager>(world, "GpgsSaveManager");

  engine::GameObject& canvas = Screen(world);
  ui::AddLabel(canvas, "Title", Place::At({0.5f, 0.62f}, {}, {460.f, 120.f}), "Lumora", {.fontSize = 84});
  ui::AddTermLabel(canvas, "LoadingText", Place::At({0.5f, 0.2f}, {0.f, 40.f}, {400.f, 40.f}), "Loading",
                   {.fontSize = 26});
  engine::Image& back = ui::AddImage(canvas, "Gauge", Place::At({0.5f, 0.2f}, {}, {400.f, 24.f}), {}, kGaugeBack);
  engine::Image& fill = ui::AddImage(back.gameObject(), "Fill", Place::Fill(3.f), {}, kGaugeFill);
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
  fill.SetFillAmount(0.f);
  LoadingBarController& gauge = back.gameObject().AddComponent<LoadingBarController>();
  // The controller sits on the gauge's back but is given the inner image, the one whose fill
  // amount changes.
  gauge._mImage = &fill;

  LoadManager& loader = world.CreateObject("LoadManager").AddComponent<LoadManager>();
  loader.LoadingGauge = &gauge;
  // Only stored here, for the loader to call. The managers are looked up when it runs, and one
  // that is absent is skipped.
  loader.startServices = [] {
    if (GpgsManager* games = GpgsManager::GetInstance()) games->InitGPGS();
    if (FlurryManager* analytics = FlurryManager::GetInstance()) analytics->Init();
  };
}

void BuildMainScene(engine::World& world) {
  // Loads at once, so that the scene also works when opened without the loading scene before it.
  MakeLastingManagers(world, LoadNow::Yes);
  engine::GameObject& canvas = Screen(world);
  ui::AddLabel(canvas, "Title", Place::At({0.5f, 0.62f}, {}, {460.f, 120.f}), "Lumora", {.fontSize = 84});
  engine::Image& play = ui::AddImage(canvas, "Play", Place::At({0.5f, 0.3f}, {}, {260.f, 90.f}), {}, kPlayButton);
  // The image must take taps for the button on the same object to be pressed.
  play.raycastTarget = true;
  ui::AddTermLabel(play.gameObject(), "Label", Place::Fill(), "Play", {.fontSize = 40});
  engine::World* owner = &world;
  play.gameObject().AddComponent<engine::Button>().onClick.AddListener(play, [owner] {
    // As a stage button does: stage 1, through the curtain with a tip picture.
    PlayState::Of(*owner).StageNumber = 1;
    LoadingImageManager& crossing = LoadingImageManager::Of(*owner);
    // The stage and the curtain's fields are set before LoadScene, so they are in place whenever
    // the change of scene begins.
    crossing.CallLoadingPopup = true;
    crossing.LoadingImageNumber = engine::Random::Range(0, LoadingImageManager::kTipPictures);
    owner->LoadScene(kGameSceneName);
  });
  LoadingImageManager::Of(world)._isGameStart = false;
  if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayBGM(0);
}

}  // namespace game
