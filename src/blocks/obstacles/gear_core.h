#pragma once
// The block on a gear's centre cell; it shows which way the gear turns.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/handle.h"

namespace game {

class Gear;

class GearCore : public ObstacleBlock {
 public:
  void SettingGear(Gear* _gear);
  Gear* GetGear() const;
  // The block's picture, then its gear's turning arrow over it, so that re-applying every
  // block's picture does not lose which way the gear turns.
  void ApplySprite(int level) override;
  // A press on the core turns its gear the other way from its next step on; it costs no move.
  void OnMouseDown() override;
  void SetHighlight(bool on) override;

 private:
  engine::Handle<Gear> gear;
};

}  // namespace game
