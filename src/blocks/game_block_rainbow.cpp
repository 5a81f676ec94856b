// The rainbow's side of going off: a lightning line to every target, each target taking the
// rainbow's target kind on arrival, then the rainbow leaves and its targets pop or are handed
// to the registry's one-by-one popping.

#include <algorithm>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "effects/lightning_line.h"
#include "effects/line_renderer_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/highlight.h"
#include "foundation/play_state.h"

namespace game {
namespace {

constexpr float kLightningMoveTime = 0.2f;
constexpr float kLineInterval = 0.01f;
constexpr float kEndWait = 0.3f;

// Looks only at the topmost block of the cell; a block without a cell counts as not jailed.
bool UnderJail(const GameBlock& block) {
  const GameTile* cell = block.Tile();
  const GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr;
  return top && top->ID() == EID::JAIL;
}

// Accepts null, so callers can pass an expired handle's pointer. When there is no pool, or the
// pool refuses the object, the object's own world destroys it.
void ReturnToPool(engine::GameObject* obj) {
  if (!obj) return;
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (!pool || !pool->PoolObject(obj, false)) obj->world().Destroy(obj);
}

}  // namespace

void GameBlock::StartRainbow(const std::vector<GameBlock*>& targets, EID targetKind, bool /*isJam*/) {
  // A second start while the flag is set is ignored, so the counter is raised once and only one
  // routine pops the targets.
  if (isRainbowActive) return;
  isRainbowActive = true;
  property.popProperty.Break = false;
  // The hold travels by move: into the routine, then on to the registry for a special kind, or
  // released after the last pop for NORMAL.
  CounterHold rainbow = CounterHold::Raise(PlayState::Of(world()).RainbowCount);
  // Blocks can disappear during the routine's waits, so it keeps handles and tests each one again
  // before use.
  std::vector<engine::Handle<GameBlock>> held(targets.begin(), targets.end());
  StartCoroutine(RainbowRoutine(std::move(held), targetKind, std::move(rainbow)));
}

engine::Routine GameBlock::RainbowRoutine(std::vector<engine::Handle<GameBlock>> targets, EID targetKind,
                                          CounterHold rainbow) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  BlockManager* registry = BlockManager::GetInstance();
  engine::Handle<engine::GameObject> anim(pool ? pool->GetObjectForType("RainbowAnim", false) : nullptr);
  std::vector<engine::Handle<engine::GameObject>> lines;
  std::vector<engine::Handle<GameBlock>> skipped;
  if (anim) {
    anim->transform().SetPosition(transform().Position());
    if (auto* holder = anim->GetComponent<LineRendererManager>()) holder->SetParentsTransform(&gameObject());
    // The picture takes the colour of the first living target that has one, and NONE if there is
    // none.
    const auto coloured =
        std::find_if(targets.begin(), targets.end(), [](const auto& t) { return t && t->Color() != EColor::NONE; });
    const EColor shown = coloured == targets.end() ? EColor::NONE : (*coloured)->Color();
    if (auto* picture = anim->GetComponent<Rainbow>(); picture && registry) {
      picture->SetSprite(registry->GetBlockSprite(EID::COLOR_BOMB, shown, 1));
    }
    const StageRules* stage = StageRules::GetInstance();
    if (auto* spotlight = anim->GetComponent<Highlight>(); spotlight && stage && stage->IsTutorialActive()) {
      spotlight->Init();
      spotlight->SetHighlight(true);
    }
  }
  const engine::Handle<GameBlock> self(this);
  for (const engine::Handle<GameBlock>& handle : targets) {
    GameBlock* target = handle.Get();
    if (!target || !target->Tile()) continue;
    // Another rainbow gets no lightning, and being listed in skipped also keeps it out of the
    // popping below.
    if (target->ID() == EID::COLOR_BOMB) {
      skipped.push_back(handle);
      continue;
    }
    engine::GameObject* obj = pool ? pool->GetObjectForType("Rainbow_LineRenderer", false) : nullptr;
    auto* line = obj ? obj->GetComponent<LightningLine>() : nullptr;
    if (line) {
      lines.emplace_back(obj);
      obj->transform().SetParent(&transform(), false);
      obj->transform().SetLocalPosition({});
      obj->transform().SetLocalEulerAngles({});
      // Counted before the line is set going, since SetEndLightning ignores a call at zero. Three
      // lines raise the count to 3, and the wait below ends once the third has reported back.
      ++RainbowLightningCount;
      // Both callbacks capture handles, as the target or this rainbow may be gone when the line
      // calls them.
      line->SetBossBlock(
          [handle, targetKind] {
            if (handle) handle->SetIDWhenActiveRainbow(targetKind);
          },
          [self] {
            if (self) self->SetEndLightning();
          });
      line->RendererSetting(gameObject(), target->gameObject(), kLightningMoveTime);
    } else {
      // Without a line nothing would reach the target, and a combination's targets would never
      // take their kind: they take it at once.
      ReturnToPool(obj);
      target->SetIDWhenActiveRainbow(targetKind);
    }
    co_await engine::WaitForSeconds{kLineInterval};
  }
  // Passes straight away when no target got a line. While the count is above zero,
  // NormalBlock::BombPop also leaves this block alone.
  co_await engine::WaitUntil{[this] { return RainbowLightningCount <= 0; }};
  if (auto* holder = anim ? anim->GetComponent<LineRendererManager>() : nullptr) holder->SetParentsTransform(nullptr);
  if (anim) {
    if (auto* animator = anim->GetComponent<engine::Animator>()) animator->SetTrigger("End");
  }
  co_await engine::WaitForSeconds{kEndWait};
  for (const auto& line : lines) ReturnToPool(line.Get());

  // The floor pop is registered and the cell left before Remove and Clear.
  if (GameTile* cell = Tile()) {
    cell->RegisterFloorPop();
    cell->RemoveBlock(this);
  }
  Remove();
  // Clear stops this routine, which takes effect at its next wait: the steps below have none.
  Clear();
  ReturnToPool(anim.Get());
  // Filters by the handles noted earlier and not by ID, because a target's ID may have changed
  // since then.
  std::erase_if(targets, [&](const auto& t) { return std::find(skipped.begin(), skipped.end(), t) != skipped.end(); });

  if (targetKind != EID::NORMAL) {
    std::vector<engine::Handle<GameBlock>> specials;
    for (const engine::Handle<GameBlock>& handle : targets) {
      GameBlock* target = handle.Get();
      if (!target || !target->Tile()) continue;
      // A jailed target never took the new kind, so only its jail is popped. UnderJail has just
      // shown that the top block exists, which makes the dereference below valid.
      if (UnderJail(*target)) {
        target->Tile()->GetTopBlockOrNull()->Pop(true);
        continue;
      }
      // These kinds are not NORMAL, so the lightning left their ID as it was; they pop here and
      // are not handed over as specials.
      if (target->ID() == EID::TIMEBOMB_ICE || target->ID() == EID::TIMEBOMB_LAVA || target->ID() == EID::CHAMELEON) {
        target->Pop(true);
        continue;
      }
      specials.push_back(handle);
    }
    if (registry) {
      registry->ManagerRainbowCoroutine(std::move(specials), targetKind, std::move(rainbow));
    }
    co_return;
  }
  // No jail test is needed for a NormalBlock, whose Pop passes the hit to the jail itself. Handles
  // are tested each time round because one pop may remove a later target.
  for (const engine::Handle<GameBlock>& handle : targets) {
    if (GameBlock* target = handle.Get(); target && target->Tile()) target->Pop(true);
  }
  rainbow.Release();
}

void GameBlock::SetIDWhenActiveRainbow(EID kind) {
  // Only an unjailed NORMAL block changes; existing specials and obstacles keep their ID.
  if (UnderJail(*this) || id != EID::NORMAL) return;
  if (kind == EID::HORIZONTAL || kind == EID::VERTICAL) {
    // The direction is drawn afresh for each target, whichever of the two was asked for.
    id = engine::Random::Range(0, 2) == 0 ? EID::VERTICAL : EID::HORIZONTAL;
    color = EColor::NONE;
  } else {
    id = kind;
    // A special loses its colour, while kind NORMAL leaves both ID and colour as they were.
    if (kind != EID::NORMAL) color = EColor::NONE;
  }
  BoardRevision::Changed();
  ApplySprite(0);
}

void GameBlock::SetEndLightning() {
  if (RainbowLightningCount > 0) --RainbowLightningCount;
}

}  // namespace game
