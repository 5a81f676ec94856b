// The stage rules' pictures on the way: the floating score of a cleared cell, and the mission
// item that flies from the board to its goal icon and takes the HUD's count down when it lands.

#include "board/tile_manager.h"
#include "effects/mission_collect_container.h"
#include "effects/mission_item_rooting.h"
#include "effects/moving.h"
#include "effects/score_movement.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/play_state.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

constexpr float kItemSeconds = 1.5f;
constexpr float kRelicSeconds = 0.8f;

bool IsRelicLike(EID id) {
  switch (id) {
    case EID::DROP_RELIC1:
    case EID::DROP_RELIC2:
    case EID::DROP_RELIC3:
    case EID::RELIC_IN_INVISIBLE_BOX:
    case EID::TABLET:
    case EID::BIG_RELIC:
    case EID::CLIMBRELIC:
      return true;
    default:
      return false;
  }
}

// Where the HUD's goals stand when there is no HUD to ask: the top middle of the view, so the
// items take the same time to land with a HUD or without one.
engine::Vector2 TopOfView() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {};
  const engine::Vector3 at = camera->transform().Position();
  return {at.x, at.y + camera->orthographicSize};
}

}  // namespace

void StageManager::ShowScoreText(int score, int column, int row, EColor color) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::GameObject* text = pool ? pool->GetObjectForType("ScoreText", true) : nullptr;
  if (!text) return;
  auto* movement = text->GetComponent<ScoreMovement>();
  if (!movement) {
    pool->PoolObject(text, true);
    return;
  }
  const TileManager* board = TileManager::GetInstance();
  movement->Setting(board ? board->GetTilePosition(column, row) : engine::Vector3{}, EDirection::UP, score, color);
}

void StageManager::ShowCollectBlockAnim(int slot, EID id, EColor color, engine::Transform* startTransform, int value) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::GameObject* obj = pool ? pool->GetObjectForType("MissionItemRootingOb", false) : nullptr;
  auto* item = obj ? obj->GetComponent<MissionItemRooting>() : nullptr;
  if (!item) {
    // Nothing flies: the shown count falls now, or it would stay one above the mission.
    if (obj) world().Destroy(obj);
    AddShownCount(slot, -1);
    SetUI();
    return;
  }
  CounterHold hold = CounterHold::Raise(PlayState::Of(world()).CollectAnimCount);
  const int index = color == EColor::NONE ? value : static_cast<int>(color);
  const MissionCollectContainer* pictures = missionCollect.Get();
  engine::SpritePtr sprite =
      id == EID::ACTINIARIA || !pictures ? nullptr : pictures->GetSpriteOrNull(static_cast<int>(id), index);
  const engine::Transform* goal = gameUI ? gameUI->GetMissionTransform(slot) : nullptr;
  const engine::Vector2 end = goal ? Moving::ScenePointOf(*goal).xy() : TopOfView();
  const engine::Vector2 start = startTransform ? Moving::ScenePointOf(*startTransform).xy() : end;
  int kind = 0;
  float seconds = kItemSeconds;
  if (id == EID::ACTINIARIA) {
    kind = 2;
    seconds = kRelicSeconds;
  } else if (IsRelicLike(id)) {
    kind = 1;
    seconds = kRelicSeconds;
  }
  const engine::Handle<StageManager> self(this);
  item->StartAnim(std::move(sprite), start, end, slot, kind, true, seconds, std::move(hold), [self](int landed) {
    if (StageManager* stage = self.Get()) {
      stage->CollectMovingMissionItem(landed);
      stage->SetUI();
    }
  });
}

}  // namespace game
