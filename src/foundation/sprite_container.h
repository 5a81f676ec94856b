#pragma once
// The sprite registry: the sprite of a block by kind, colour and hit points, the sprites of
// cells that are not blocks (tile kinds, drop directions) and the icon of each mission kind.
// It sits on the scene object named "SpriteContainer"; its tables are scene data read from
// assets/settings/ and do not change while the scene runs.

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "foundation/e_color.h"
#include "foundation/eid.h"
#include "foundation/exception_list.h"
#include "foundation/sprite_slot.h"

namespace game {

// One colour of a kind: sprite k shows the block with k + 1 hit points.
class HpColorMatrix {
 public:
  EColor color = EColor::NONE;
  std::vector<SpriteSlot> hp;
};

class BlockSpriteInfo {
 public:
  EID id = EID::NONE;
  std::vector<HpColorMatrix> colors;
};

class ExceptionSpriteInfo {
 public:
  ExceptionList Examples = ExceptionList::NONE;
  std::vector<HpColorMatrix> colors;
};

class MissionImage {
 public:
  EID eID = EID::NONE;
  SpriteSlot MissionSprite;
};

class SpriteContainer : public engine::Component {
 public:
  std::vector<BlockSpriteInfo> list;
  std::vector<ExceptionSpriteInfo> exceptions;
  std::vector<MissionImage> MissionImages;

  // The scene's object name, by which the registry is found.
  static constexpr std::string_view kObjectName = "SpriteContainer";

  // Fills the three tables from a settings resource, sprites by name from the sprite library.
  // Unusable rows are logged and left out; a sprite the library lacks (and has no fallback for)
  // is logged and shows nothing. A sprite the library's fallback makes is made when the table
  // first gives it out. False, with the tables left empty, when the resource is missing or
  // unusable.
  bool LoadTables(std::string_view settingsPath);

  // The first row of the kind decides: its first colour row of that colour holding at least
  // `hp` sprites gives sprite hp - 1; otherwise the row's default look, the first sprite of its
  // first colour row (nullptr when that row holds none). nullptr for a kind without a row.
  engine::SpritePtr GetSpriteOrNull(int id, EColor color, int hp) const;
  // The first sprite of that exact name among all rows of the kind.
  engine::SpritePtr GetSpriteOrNull(int id, std::string_view SpriteName) const;
  engine::SpritePtr GetSpriteOrNull(ExceptionList exception, EColor color, int hp) const;
  // Copies of every colour row of every row of the key, in table order.
  std::vector<HpColorMatrix> GetCountOfContainer(int id) const;
  std::vector<HpColorMatrix> GetCountOfContainer(ExceptionList exception) const;
  // The last icon row of the kind; without one (or with an empty icon) the kind's RED block
  // sprite with one hit point.
  engine::SpritePtr GetMissionImage(int iD) const;

  // The registry of the current scene, or nullptr.
  static SpriteContainer* FindOrNull();
};

}  // namespace game
