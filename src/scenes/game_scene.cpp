#include "scenes/game_scene.h"

#include "blocks/big/tablet_container.h"
#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/special_tile_item_list.h"
#include "board/tile_manager.h"
#include "effects/animation_manager.h"
#include "effects/camera_shake.h"
#include "effects/camera_work.h"
#include "effects/mission_collect_container.h"
#include "effects/particle_manager.h"
#include "effects/reward_ads_get_item.h"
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

// A scene object made from an effect template and left hidden until it is shown; nullptr when
// the effects have no such template.
engine::GameObject* HiddenEffect(engine::World& world, const char* templateName) {
  if (!world.HasTemplate(templateName)) return nullptr;
  engine::GameObject* obj = world.Instantiate(templateName);
  if (obj) obj->SetActive(false);
  return obj;
}

// The board's effect managers: the effects of specials and boosters, the particles, the shake
// and the pictures of the flying mission items.
void BuildEffects(engine::World& world, engine::GameObject& shaken, StageManager& stage) {
  engine::GameObject& effects = world.CreateObject("Effects Manager");
  AnimationManager& animations = effects.AddComponent<AnimationManager>();
  animations.notShakingObj = &world.CreateObject("NotShaking");
  animations.hammerObj = HiddenEffect(world, "Booster_Hammer");
  animations.crossObj = HiddenEffect(world, "Booster_Cross");
  animations.circleObj = HiddenEffect(world, "Booster_Circle");
  animations.rainbowObj = HiddenEffect(world, "Booster_Rainbow");
  animations.isTutorialShowing = [] {
    const StageRules* rules = StageRules::GetInstance();
    return rules && rules->IsTutorialActive();
  };
  ParticleManager& particles = effects.AddComponent<ParticleManager>();
  particles.particleTransform = world.FindObject("Effects");
  particles.LoadTable("settings/particles");
  effects.AddComponent<CameraShake>().SetObject(&shaken);
  MissionCollectContainer& pictures = effects.AddComponent<MissionCollectContainer>();
  pictures.LoadTable("settings/mission_sprites");
  stage.missionCollect = &pictures;
}

// The rewarded special's flight, wired to the board and the turn loop it lands on.
void BuildRewardItem(engine::World& world, BlockManager& blocks) {
  engine::GameObject* obj = HiddenEffect(world, "RewardAdsGetItem");
  auto* item = obj ? obj->GetComponent<RewardAdsGetItem>() : nullptr;
  if (!item) return;
  const engine::Handle<BlockManager> registry(&blocks);
  item->setTaps = [registry](bool on) {
    if (BlockManager* b = registry.Get()) b->IsSwapAble = on;
  };
  item->land = [registry](engine::GameObject* target, EID id) {
    if (BlockManager* b = registry.Get()) b->LandStartItem(target ? target->GetComponent<GameBlock>() : nullptr, id);
    if (LogicManager* logic = LogicManager::GetInstance()) logic->ChangeLogicStates_WaitUserInput();
  };
  blocks.rewardChangeItem = item;
}

}  // namespace

void BuildGameScene(engine::World& world) {
  // The effects shake the whole view: the camera stands under the shaken object.
  engine::GameObject& shaken = world.CreateObject("CameraShaking");
  engine::GameObject& camera = world.CreateObject("Main Camera", &shaken.transform());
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

  StageManager& stage = world.CreateObject("StageManager").AddComponent<StageManager>();
  BuildEffects(world, shaken, stage);
  world.CreateObject("SpecialTileItemList")
      .AddComponent<SpecialTileItemList>()
      .LoadTables("settings/special_tile_items");
  BuildRewardItem(world, world.CreateObject("BlockManager").AddComponent<BlockManager>());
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
