// A start as the player makes it, headless: the first scene, the loading scene, the main scene,
// and from its Play button into stage 1.

#include "scenes/start_scenes.h"

#include <gtest/gtest.h>

#include "board/tile_manager.h"
#include "engine/audio/sound_table.h"
#include "engine/core/world.h"
#include "engine/render/sprite_catalog.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/button.h"
#include "foundation/play_state.h"
#include "foundation/sound_manager.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"

namespace game {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct GameStart {
  std::filesystem::path previousRoot = engine::Resources::Root();
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope{store};
  engine::World world;

  GameStart() {
    engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
    engine::SpriteCatalog::Load().AddToSpriteLibrary();
    engine::SoundTable::Load().AddToClipLibrary();
    lumora::RegisterScenes(world);
  }
  ~GameStart() { engine::Resources::SetRoot(previousRoot); }

  // Frames until `scene` is the active one; how many it took, or -1.
  int RunUntil(const std::string& scene, int limit = 200) {
    for (int frame = 1; frame <= limit; ++frame) {
      world.Step(kFrame);
      if (world.ActiveScene().Name() == scene) return frame;
    }
    return -1;
  }
};

TEST(StartScenes, APlainStartGoesThroughTheLoadingSceneToTheMainSceneAndItsMusic) {
  GameStart start;
  start.world.LoadScene(lumora::FirstSceneName());
  EXPECT_GT(start.RunUntil(kLoadSceneName), 0);
  const int frames = start.RunUntil(kMainSceneName);
  EXPECT_GT(frames, 20) << "the gauge fills to 90 % first";
  EXPECT_LT(frames, 60);
  const SoundManager* sound = SoundManager::GetInstance();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->BGMSource->clip->name, "Music_Main");
  EXPECT_TRUE(sound->BGMSource->IsPlaying());
}

TEST(StartScenes, TheMainScenesPlayButtonLeadsIntoStageOneWithItsMusic) {
  GameStart start;
  start.world.LoadScene(kMainSceneName);  // opened on its own, it loads what the loading scene would
  start.world.Step(kFrame);
  PlayState::Of(start.world).StageNumber = 7;
  engine::GameObject* play = start.world.FindObject("Play");
  ASSERT_NE(play, nullptr);
  play->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_GT(start.RunUntil(kGameSceneName, 5), 0);
  EXPECT_EQ(PlayState::Of(start.world).StageNumber, 1);
  start.world.RunFrames(5, kFrame);
  const TileManager* board = TileManager::GetInstance();
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->Tiles().empty());
  // The curtain opens over the board with a tip picture and starts the stage's music.
  EXPECT_EQ(SoundManager::GetInstance()->BGMSource->clip->name, "Music_Stage");
}

}  // namespace
}  // namespace game
