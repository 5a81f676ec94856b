#pragma once
// An iron blind obstacle: it draws one joined cover with the iron blind blocks around it, so
// its decoration is rebuilt from its neighbours once the board is laid out.

#include <vector>

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"

namespace game {

struct IronBlockSortingValue {
  engine::Handle<engine::SpriteRenderer> renderer;
  int sortingValue = 0;
};

class IronBlockBlindBlock : public ObstacleBlock {
 public:
  // The iron blind template, with the offsets of its decoration pieces.
  static void BuildTemplate(engine::GameObject& obj);

  // Offsets of the decoration pieces, set on the template.
  engine::Vector2 blinderTopPosition{};
  std::vector<engine::Vector2> blinderTopdecoPosition;
  engine::Vector2 rightLinkerPosition{};
  engine::Vector2 downLinkerPosition{};
  engine::Vector2 shakdowPosition{};

  // The cover and the linkers its neighbours attached go with the block when an explosion
  // reaches it; a protected block keeps them.
  void BombPop() override;
  void SetHighlight(bool on) override;
  void LinkCheck();
  void LinkCreate();
  void SetLinkObject(engine::GameObject* obj);

  // For UP, LEFT, RIGHT and DOWN: the neighbour's top block is an iron blind block.
  const std::vector<bool>& IsBlinder() const { return isblinder; }
  std::size_t DecorationCount() const { return sortingRenderers.size(); }

 private:
  engine::GameObject* AddDecoration(const char* spriteName, engine::Vector2 offset, int sortingValue, bool mirrored);

  std::vector<IronBlockSortingValue> sortingRenderers;
  std::vector<engine::Handle<engine::GameObject>> linkerObjects;
  std::vector<bool> isblinder;
};

}  // namespace game
