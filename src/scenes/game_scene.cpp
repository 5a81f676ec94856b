#include "scenes/game_scene.h"

#include "blocks/big/tablet_container.h"
#include "blocks/block_manager.h"
#include "board/special_tile_item_list.h"
#include "board/tile_manager.h"
#include "effects/animation_manager.h"
#include "effects/camera_work.h"
#include "effects/moving.h"
#include "effects/particle_manager.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/data_container.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/play_layout.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "foundation/sprite_container.h"
#include "scenes/play_screens.h"
#include "scenes/start_scenes.h"
#include "scenes/tutorial_build.h"
#include "screens/game_ui.h"
#include "services/ads/ad_manager.h"
#include "turn/logic_manager.h"
#include "turn/play_manager.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

// Board pieces show only inside the visible window: nine cells of 0.8 units square. The play
// layout says how far below the camera its centre sits, wherever the camera stands over the board.
constexpr float kWindowSide = 9 * 0.8f;
// Where the build puts the centre of a board of one sub-map; the camera starts over it.
constexpr float kSingleMapWindowCentreY = 1.7f + 0.14f - 4 * 0.8f;

void AddSprite(engine::GameObject& obj, const char* sprite, int order) {
  auto& renderer = obj.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::SpriteLibrary::Get(sprite);
  renderer.sortingOrder = order;
}

}  // namespace

void RegisterTurnTemplates(engine::World& world) {
  world.RegisterTemplate("Particle_Hint", [](engine::GameObject& o) { AddSprite(o, "HintLine", 1900); });
  // The end bonus's missile: it flies from the HUD onto the board, so the board's mask never
  // clips it.
  world.RegisterTemplate("RemainMoveParticle", [](engine::GameObject& o) {
    AddSprite(o, "UI_Star", 1950);
    o.transform().SetLocalScale({0.6f, 0.6f, 1.f});
    o.AddComponent<Moving>();
  });
}

void BuildGameScene(engine::World& world) {
  engine::GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag(engine::Camera::kMainCameraTag);
  const PlayLayout& layout = PlayLayout::Current();
  const float windowBelowCamera = layout.WindowBelowCamera(kWindowSide);
  camera.transform().SetPosition({0.f, kSingleMapWindowCentreY + windowBelowCamera, -10.f});
  camera.AddComponent<engine::Camera>().orthographicSize =
      layout.CameraHalfHeight(kWindowSide, engine::Screen::Width(), engine::Screen::Height());
  CameraWork& cameraWork = camera.AddComponent<CameraWork>();
  cameraWork.boardWindowSide = kWindowSide;
  engine::GameObject& windowMask = world.CreateObject("BoardMask", &camera.transform());
  windowMask.transform().SetLocalPosition({0.f, -windowBelowCamera, 10.f});
  windowMask.AddComponent<engine::SpriteMask>().sprite =
      std::make_shared<engine::Sprite>(engine::Sprite{.name = "BoardMask", .size = {kWindowSide, kWindowSide}});

  // The pool's copies go under these, by name.
  for (const char* parent : {"Tiles", "Blocks", "BoardObjects", "Effects", "ScoreTexts"}) world.CreateObject(parent);

  // The stage data, the player's data, the language and the sound outlive the scenes; a play
  // scene started on its own loads them here.
  MakeLastingManagers(world, LoadNow::Yes);
  // The ad facade keeps its play time across stages.
  if (!ADManager::GetInstance()) {
    engine::GameObject& holder = world.CreateObject("ADManager");
    world.DontDestroyOnLoad(holder);
    holder.AddComponent<ADManager>();
  }
  world.CreateObject("DynamicObjectPool").AddComponent<DynamicObjectPool>().LoadTemplates("settings/pool_GameScene");
  world.CreateObject(std::string(SpriteContainer::kObjectName))
      .AddComponent<SpriteContainer>()
      .LoadTables("settings/sprite_container");

  engine::GameObject& effects = world.CreateObject("Effects Manager");
  AnimationManager& animations = effects.AddComponent<AnimationManager>();
  animations.notShakingObj = &world.CreateObject("NotShaking");
  animations.LoadEffectLengths("settings/effect_lengths");
  effects.AddComponent<ParticleManager>();
  StageManager& stage = world.CreateObject("StageManager").AddComponent<StageManager>();
  world.CreateObject("SpecialTileItemList")
      .AddComponent<SpecialTileItemList>()
      .LoadTables("settings/special_tile_items");
  world.CreateObject("BlockManager").AddComponent<BlockManager>();
  engine::GameObject& boardObject = world.CreateObject("TileManager");
  TileManager& board = boardObject.AddComponent<TileManager>();
  board.mainCamera = &cameraWork;
  // Floors by cell kind (NORMAL, VOID, START, END, LADDER): a void cell shows the board beneath.
  board.tileSprites = {engine::SpriteLibrary::Get("Tile_NORMAL"), nullptr, engine::SpriteLibrary::Get("Tile_START"),
                       engine::SpriteLibrary::Get("Tile_END"), engine::SpriteLibrary::Get("Tile_LADDER")};
  TabletContainer& tablets = boardObject.AddComponent<TabletContainer>();
  tablets.LoadTables("settings/tablet_container");
  board.tabletContainer = &tablets;
  engine::GameObject& loop = world.CreateObject("LogicManager");
  loop.AddComponent<LogicManager>();
  loop.AddComponent<PlayManager>();
  // After the loop: the curtain the popup host opens at its start counts as an animation only
  // once the loop's start has cleared the counters.
  stage.gameUI = &BuildPlayScreens(world, stage);
  BuildTutorial(world, stage, windowMask, kWindowSide);
}

}  // namespace game
