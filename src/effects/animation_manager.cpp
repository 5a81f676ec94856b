/*
 * Puts the effects of specials, combinations and boosters on the board and ties the long ones to
 * AnimCount. The two ShowBomb overloads choose between rockets, particles and counted effects;
 * rockets and counted effects come from PlaceEffect, which takes a pooled copy and hangs it under
 * the holder. Counted effects and boosters finish in HandCountedEffect, where the raise passes to
 * the effect's listener or is dropped.
 */
#include "effects/animation_manager.h"

#include "effects/anim_event_listener.h"
#include "effects/particle_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/highlight.h"
#include "foundation/play_state.h"
#include "foundation/sound_manager.h"

namespace game {

DropTuning CurrentDropTuning() {
  DropTuning t;
  if (const AnimationManager* effects = AnimationManager::GetInstance()) {
    // Filled by position: the five fields are floats, so reordering them in DropTuning would swap
    // values here without a compile error.
    t = {effects->dropStartSpeed, effects->dropAcc, effects->dropMaxSpeed, effects->movingRange, effects->swapSpeed};
  }
  return t;
}

namespace {

// A colourless rocket uses the template of colour 5.
int RocketIndex(EColor color) {
  return color == EColor::NONE ? 5 : static_cast<int>(color);
}

void Spotlight(engine::GameObject& effect) {
  if (auto* highlight = effect.GetComponent<Highlight>()) {
    highlight->Init();
    highlight->SetHighlight(true);
  }
}

}  // namespace

void HandCountedEffect(engine::GameObject* effect, CounterHold hold, std::string_view what) {
  auto* listener = effect ? effect->GetComponent<AnimEventListener>() : nullptr;
  const auto* animator = effect ? effect->GetComponent<engine::Animator>() : nullptr;
  // The listener alone is not enough: it lowers the raise when EndAnim arrives, so the animation
  // must be known to fire that event.
  if (listener && animator && animator->HasEvent("EndAnim")) {
    listener->Hold(std::move(hold));
    return;
  }
  // Here `hold` was not moved on, so it lowers its raise as it goes out of scope. Only an existing
  // effect is logged; a null one passes silently.
  if (effect) {
    engine::Log::Error(std::string(what) + ": its animation never fires EndAnim; the turn loop does not wait for it");
  }
}

engine::GameObject* AnimationManager::PlaceEffect(std::string_view templateName, engine::Vector3 localPosition) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::GameObject* copy = pool ? pool->GetObjectForType(templateName, false) : nullptr;
  if (!copy) return nullptr;
  copy->transform().SetParent(notShakingObj ? &notShakingObj->transform() : nullptr, false);
  // Callers pass cell positions, which count in the holder's space: a holder away from the origin
  // shifts the effect with it.
  copy->transform().SetLocalPosition(localPosition);
  return copy;
}

void AnimationManager::PlaceRocket(EColor color, engine::Vector3 at, float angle, std::string_view trigger,
                                   bool spotlit) {
  engine::GameObject* rocket = PlaceEffect("RocketH" + std::to_string(RocketIndex(color)), at);
  if (!rocket) return;
  rocket->transform().SetLocalEulerAngles({0.f, 0.f, angle});
  if (spotlit) Spotlight(*rocket);
  // Angle and trigger come in separately and must match: 0 and 90 degrees go with "NotX", 45 and
  // 135 with "X".
  if (auto* animator = rocket->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void AnimationManager::PlaceStraightRockets(EColor color, engine::Vector3 at) {
  PlaceRocket(color, at, 90.f, "NotX");
  PlaceRocket(color, at, 0.f, "NotX");
}

void AnimationManager::PlaceDiagonalRockets(EColor color, engine::Vector3 at) {
  PlaceRocket(color, at, 45.f, "X");
  PlaceRocket(color, at, 135.f, "X");
}

void AnimationManager::ShowBomb(EID id, EColor color, engine::Vector3 cellPosition) {
  const bool tutorial = TutorialShowing();
  switch (id) {
    case EID::HORIZONTAL:
      PlaceRocket(color, cellPosition, 0.f, "NotX");
      PlaySound("BombDirect");
      break;
    case EID::VERTICAL:
      // The tutorial points at a red rocket standing up: it shows above the cover.
      PlaceRocket(color, cellPosition, 90.f, "NotX", tutorial && color == EColor::RED);
      PlaySound("BombDirect");
      break;
    case EID::X:
      PlaceDiagonalRockets(color, cellPosition);
      PlaySound("BombDirect");
      break;
    case EID::RHOMBUS:
    case EID::FIZZ:
      if (ParticleManager* particles = ParticleManager::GetInstance()) {
        // FIZZ borrows the RHOMBUS particle and ignores the colour passed in: NONE goes through
        // RocketIndex and becomes 5.
        const EColor burst = id == EID::FIZZ ? EColor::NONE : color;
        particles->ShowParticle(EID::RHOMBUS, static_cast<EColor>(RocketIndex(burst)), 0, cellPosition);
      }
      break;
    default:
      break;
  }
}

void AnimationManager::ShowBomb(ECombine combine, EColor color, engine::Vector3 cellPosition,
                                engine::Vector2 tileSize) {
  const bool tutorial = TutorialShowing();
  // The centres of the four neighbouring cells, y growing upward. With a cell at (2, 3) and tiles
  // of 1 by 1, `up` is (2, 4) and `right` is (3, 3). Their z is 0, while the middle keeps that of
  // cellPosition.
  const engine::Vector3 up{cellPosition.x, cellPosition.y + tileSize.y, 0.f};
  const engine::Vector3 down{cellPosition.x, cellPosition.y - tileSize.y, 0.f};
  const engine::Vector3 right{cellPosition.x + tileSize.x, cellPosition.y, 0.f};
  const engine::Vector3 left{cellPosition.x - tileSize.x, cellPosition.y, 0.f};
  switch (combine) {
    case ECombine::CROSS:
      PlaceStraightRockets(color, cellPosition);
      PlaySound("BombDirect");
      break;
    case ECombine::ASTERISK:
    case ECombine::X_X:
      PlaceStraightRockets(color, cellPosition);
      PlaceDiagonalRockets(color, cellPosition);
      PlaySound("BombDirect");
      break;
    case ECombine::BIG_CROSS:
      // Six rockets cover three rows and three columns: two through the middle, lying ones (0
      // degrees) a tile above and below, and standing ones (90 degrees) a tile to each side.
      PlaceStraightRockets(color, cellPosition);
      PlaceRocket(color, up, 0.f, "NotX");
      PlaceRocket(color, down, 0.f, "NotX");
      PlaceRocket(color, right, 90.f, "NotX");
      PlaceRocket(color, left, 90.f, "NotX");
      PlaySound("BombDirect");
      break;
    case ECombine::BIG_X:
      // Two diagonals from each of five cells, ten rockets in all.
      for (const engine::Vector3& at : {cellPosition, up, down, right, left}) PlaceDiagonalRockets(color, at);
      PlaySound("BombDirect");
      break;
    case ECombine::BIG_RHOMBUS:
      PlayCountedEffect("Bomb_Bomb", cellPosition, false);
      PlaySound("BombDoubleCircle");
      break;
    case ECombine::RAINBOW_RAINBOW:
      PlayCountedEffect("Rainbow_Rainbow", cellPosition, tutorial);
      break;
    default:
      break;
  }
}

void AnimationManager::PlayCountedEffect(std::string_view templateName, engine::Vector3 localPosition, bool spotlit) {
  // Raised before the copy is requested, so the count already stands when the effect appears. If
  // the pool yields nothing, HandCountedEffect gets null and the raise is lowered again.
  CounterHold hold = CounterHold::Raise(PlayState::Of(world()).AnimCount);
  engine::GameObject* copy = PlaceEffect(templateName, localPosition);
  if (copy && spotlit) Spotlight(*copy);
  HandCountedEffect(copy, std::move(hold), templateName);
}

void AnimationManager::ShowBooster(const engine::Handle<engine::GameObject>& booster, CounterHold hold,
                                   engine::Vector3 at) {
  engine::GameObject* obj = booster.Get();
  if (obj) {
    // Moved before it is activated, so a reused booster does not show up at the place of its last
    // use.
    obj->transform().SetPosition(at);
    obj->SetActive(true);
  }
  HandCountedEffect(obj, std::move(hold), obj ? obj->Name() : std::string("booster animation"));
}

void AnimationManager::ShowHammer(CounterHold hold, engine::Vector3 cellPosition) {
  ShowBooster(hammerObj, std::move(hold), cellPosition);
}

void AnimationManager::ShowCross(CounterHold hold, engine::Vector3 cellPosition) {
  ShowBooster(crossObj, std::move(hold), cellPosition);
}

void AnimationManager::ShowCircle(CounterHold hold, engine::Vector3 cellPosition) {
  ShowBooster(circleObj, std::move(hold), cellPosition);
}

void AnimationManager::ShowRainbow(CounterHold hold, engine::Vector3 cellPosition) {
  ShowBooster(rainbowObj, std::move(hold), cellPosition);
}

void AnimationManager::ShowDoubleRhombus(engine::Vector3 position) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (engine::GameObject* burst = pool ? pool->GetObjectForType("BigBombParticle", false) : nullptr) {
    burst->transform().SetPosition(position);
  }
}

void AnimationManager::ShowDoubleRainbowPop(engine::Vector3 position) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (engine::GameObject* burst = pool ? pool->GetObjectForType("Particle_DoubleRainbow", false) : nullptr) {
    burst->transform().SetPosition(position);
  }
}

void AnimationManager::Clear() {
  PlayState& play = PlayState::Of(world());
  // An effect still playing keeps its hold, but after the reset that hold lowers nothing, so a
  // late EndAnim cannot take away a raise made since.
  play.AnimCount.Reset();
  play.RainbowCount.Reset();
}

}  // namespace game
