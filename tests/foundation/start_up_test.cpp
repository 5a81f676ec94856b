// The start-up's pieces in a world of their own: the first scene's hand-over, the loading gauge
// and the loading scene's steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/settings/settings_store.h"
#include "foundation/data_container.h"
#include "foundation/language_manager.h"
#include "foundation/load_dummy.h"
#include "foundation/load_manager.h"
#include "foundation/loading_bar_controller.h"
#include "foundation/loading_image_manager.h"
#include "foundation/player_data.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(LoadDummy, HandsOverToTheLoadingSceneAfterATenthOfASecond) {
  engine::World world;
  world.RegisterScene("Start", [](engine::World& w) { w.CreateObject("LoadDummy").AddComponent<LoadDummy>(); });
  world.RegisterScene("LoadScene", [](engine::World&) {});
  world.LoadScene("Start");
  world.Step(kFrame);
  int frames = 1;
  while (world.ActiveScene().Name() == "Start" && frames < 100) {
    world.Step(kFrame);
    ++frames;
  }
  EXPECT_EQ(world.ActiveScene().Name(), "LoadScene");
  EXPECT_EQ(frames, 8) << "0.1 s of 1/60 s frames after the first, then the change at the frame's end";
}

TEST(LoadingBarController, FillsByFivePercentEachFrameUpToItsTargetAndNeverBack) {
  engine::World world;
  LoadingBarController& gauge = world.CreateObject("Gauge").AddComponent<LoadingBarController>();
  gauge._Persent = 29;
  std::vector<float> fills;
  for (int frame = 0; frame < 8; ++frame) {
    world.Step(kFrame);
    fills.push_back(gauge.FillAmount());
  }
  EXPECT_EQ(fills, (std::vector<float>{0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f, 0.3f}));
  EXPECT_TRUE(gauge._Checking);
  gauge._Checking = false;
  gauge._Persent = 60;
  world.RunFrames(5, kFrame);
  EXPECT_FALSE(gauge._Checking) << "0.55 is short of 0.6";
  world.Step(kFrame);
  EXPECT_TRUE(gauge._Checking);
  EXPECT_EQ(gauge.FillAmount(), 0.6f);
  gauge._Persent = 10;
  world.RunFrames(3, kFrame);
  EXPECT_EQ(gauge.FillAmount(), 0.6f);
}

// A loading scene of the gauge, the loader and the managers it brings up, with the main scene to
// activate; what the gauge aims at is written down every frame.
struct StartUpWorld {
  testing::TempAssets assets;
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope{store};
  engine::World world;
  std::vector<int> targets;         // each new target of the gauge
  std::vector<std::string> scenes;  // the active scene after each frame
  LoadingBarController* gauge = nullptr;

  explicit StartUpWorld(bool withManagers = true) {
    engine::Device::SetLanguage("ko");
    world.RegisterScene("LoadScene", [this, withManagers](engine::World& w) {
      if (withManagers) {
        for (const char* name : {"PlayerData", "DataContainer", "LanguageManager"}) {
          engine::GameObject& holder = w.CreateObject(name);
          w.DontDestroyOnLoad(holder);
        }
        w.FindObject("PlayerData")->AddComponent<PlayerData>();
        w.FindObject("DataContainer")->AddComponent<DataContainer>();
        w.FindObject("LanguageManager")->AddComponent<LanguageManager>();
      }
      gauge = &w.CreateObject("Gauge").AddComponent<LoadingBarController>();
      w.CreateObject("LoadManager").AddComponent<LoadManager>().LoadingGauge = gauge;
    });
    world.RegisterScene("MainScene", [](engine::World&) {});
    world.LoadScene("LoadScene");
  }
  ~StartUpWorld() { engine::Device::UseSystemLanguage(); }

  void RunToMainScene() {
    for (int frame = 0; frame < 200 && (scenes.empty() || scenes.back() != "MainScene"); ++frame) {
      world.Step(kFrame);
      if (gauge && world.ActiveScene().Name() == "LoadScene" &&
          (targets.empty() || targets.back() != gauge->_Persent)) {
        targets.push_back(gauge->_Persent);
      }
      scenes.push_back(world.ActiveScene().Name());
    }
  }
};

TEST(LoadManager, TheGaugeAimsAtEachStepsTargetAndTheMainSceneShowsOnlyAfterTheLast) {
  StartUpWorld w;
  // The gauge's target at every frame of the loading scene, and the frame of each change.
  std::vector<int> perFrame;
  std::vector<float> fills;
  for (int frame = 0; frame < 200 && w.world.ActiveScene().Name() != "MainScene"; ++frame) {
    w.world.Step(kFrame);
    if (w.world.ActiveScene().Name() != "LoadScene") break;
    perFrame.push_back(w.gauge->_Persent);
    fills.push_back(w.gauge->FillAmount());
  }
  std::vector<int> targets;
  for (int t : perFrame) {
    if (targets.empty() || targets.back() != t) targets.push_back(t);
  }
  EXPECT_EQ(targets, (std::vector<int>{0, 29, 60, 70, 80, 90}));
  for (std::size_t i = 1; i < fills.size(); ++i) {
    EXPECT_TRUE(fills[i] == fills[i - 1] || std::abs(fills[i] - fills[i - 1] - 0.05f) < 1e-6f) << "frame " << i;
  }
  EXPECT_EQ(fills.back(), 0.9f) << "the main scene waits for the gauge's 90 %";
  EXPECT_EQ(w.world.ActiveScene().Name(), "MainScene");
  // The second wait at 29 lasts a frame: the gauge's fill stands still for it.
  const auto first60 = std::find(perFrame.begin(), perFrame.end(), 60) - perFrame.begin();
  EXPECT_EQ(fills[static_cast<std::size_t>(first60) - 1], 0.3f);
  EXPECT_EQ(fills[static_cast<std::size_t>(first60) - 2], 0.3f);

  // What the steps brought up before the main scene showed.
  EXPECT_TRUE(LoadingImageManager::Of(w.world)._isGameStart);
  EXPECT_EQ(w.world.targetFrameRate, 60);
  EXPECT_FALSE(engine::Device::IsScreenSleepAllowed());
  EXPECT_EQ(w.store.GetInt("Language"), 9) << "the first run's language is stored before the main scene";
  EXPECT_EQ(LanguageManager::GetInstance()->Language, "Korean");
  EXPECT_NE(DataContainer::GetInstance()->GetMapDataOrNULL(1), nullptr);
}

TEST(LoadManager, WithoutTheOptionalManagersTheStartStillReachesTheMainScene) {
  StartUpWorld w(/*withManagers=*/false);
  w.RunToMainScene();
  EXPECT_EQ(w.scenes.back(), "MainScene");
}

}  // namespace
}  // namespace game
