#pragma once
// A 3 x 3 big object whose eight outer cells form a ring that carries blocks one cell per move;
// the core on its centre cell shows the turning direction.

#include <vector>

#include "blocks/big/big_object.h"
#include "engine/animation/animator.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class GameTile;
class GearCore;

class Gear : public BigObject {
 public:
  // The gear template: the wheel and its two turning sprites.
  static void BuildTemplate(engine::GameObject& obj);

  // Set on the gear template: the two arrow pictures and the wheel.
  engine::SpritePtr clockwise;
  engine::SpritePtr counterClockwise;
  engine::SpriteRenderer* gearSprite = nullptr;
  engine::Animator* animator = nullptr;

  void Setting(GearCore* _core, bool _isClockwise);
  void AddTiles(std::vector<GameTile*> ring);
  void ApplyGear();
  void ChangeDirection();
  // One step: every block on the ring moves on one cell, clockwise on screen while `IsClockwise`.
  void Moving();
  // The tutorial's spotlight on a ring cell lights the gear and its core; the centre does not.
  void SetHighlight(CellPosition position, bool value);

  bool IsClockwise() const { return isClockwise; }
  GearCore* Core() const { return core.Get(); }
  // The ring in the order blocks travel.
  std::vector<GameTile*> Tiles() const;

 private:
  engine::SpriteRenderer* directionSprite = nullptr;
  std::vector<engine::Handle<GameTile>> tiles;
  bool isClockwise = true;
  engine::Handle<GearCore> core;
};

}  // namespace game
