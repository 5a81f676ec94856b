#include "scenes/board_templates.h"

#include <array>
#include <string>

#include "blocks/block_kind_table.h"
#include "blocks/block_template.h"
#include "blocks/obstacles/bomb_timer.h"
#include "board/game_tile.h"
#include "board/rail.h"
#include "effects/dummy_object.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "foundation/auto_destroy.h"
#include "foundation/highlight.h"

namespace game {

namespace {

void BuildCell(engine::GameObject& obj) {
  // The floor lies under everything else on the board; the board gives each cell its kind's.
  auto& floor = AddBoardSprite(obj, "Tile_NORMAL", -10);
  auto& cell = obj.AddComponent<GameTile>();
  cell._renderer = &floor;
  // Edge pieces (top, left, right, bottom) lie on the cell's sides, corner pieces on its corners.
  struct Piece {
    engine::Vector3 at;
    float angle;
    const char* sprite;
  };
  const float h = kBoardCell * 0.5f;
  const std::array<Piece, 8> pieces{{
      {{0.f, h, 0.f}, 0.f, "TileLine"},
      {{-h, 0.f, 0.f}, 90.f, "TileLine"},
      {{h, 0.f, 0.f}, 270.f, "TileLine"},
      {{0.f, -h, 0.f}, 180.f, "TileLine"},
      {{-h, h, 0.f}, 0.f, "TileLineCorner"},
      {{h, h, 0.f}, 270.f, "TileLineCorner"},
      {{-h, -h, 0.f}, 90.f, "TileLineCorner"},
      {{h, -h, 0.f}, 180.f, "TileLineCorner"},
  }};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    engine::GameObject& line = obj.world().CreateObject("Line" + std::to_string(i), &obj.transform());
    line.transform().SetLocalPosition(pieces[i].at);
    line.transform().SetLocalEulerAngles({0.f, 0.f, pieces[i].angle});
    AddBoardSprite(line, pieces[i].sprite, 5);
    cell.lines[i] = &line;
  }
}

void BuildTimeBombText(engine::GameObject& obj) {
  auto& text = obj.AddComponent<engine::TextMesh>();
  text.anchor = engine::TextAnchor::MiddleCenter;
  text.alignment = engine::TextAlignment::Center;
  // Digits a third of a cell tall, dark on the clock face of the bomb's picture.
  text.characterSize = 0.19f;
  text.color = {0.12f, 0.145f, 0.2f, 1.f};
  obj.transform().SetLocalPosition({0.f, -0.02f, 0.f});
  obj.AddComponent<BombTimer>().TurnText = &text;
}

void BuildDummy(engine::GameObject& obj) {
  auto& renderer = AddBoardSprite(obj, "");
  obj.AddComponent<DummyObject>().renderer = &renderer;
}

void BuildRail(engine::GameObject& obj) {
  auto& rail = obj.AddComponent<Rail>();
  rail.railRenderer = &AddBoardSprite(obj, "");
  engine::GameObject& top = obj.world().CreateObject("RailTop", &obj.transform());
  rail.railTopRenderer = &AddBoardSprite(top, "");
}

// A marker the tutorial's spotlight lifts above its cover with the cells it shows.
void AddLiftedSprite(engine::GameObject& obj, const char* sprite, int order) {
  auto& renderer = AddBoardSprite(obj, sprite, order);
  obj.AddComponent<Highlight>().targetRenderers.emplace_back(&renderer);
}

// One arrow of the idle drop-lane hint: it shows for two steps of the hint and goes.
void BuildGravityArrow(engine::GameObject& obj) {
  AddBoardSprite(obj, "GravityArrow", 950);
  auto& timer = obj.AddComponent<AutoDestroy>();
  timer.minTime = 0.3f;
  timer.maxTime = 0.3f;
}

}  // namespace

void RegisterBoardTemplates(engine::World& world) {
  world.RegisterTemplate("GameTile", BuildCell);
  RegisterBlockTemplates(world);
  world.RegisterTemplate("IronBlockBlindDeco", [](engine::GameObject& o) { AddBoardSprite(o, ""); });
  world.RegisterTemplate("TimeBombText", BuildTimeBombText);
  world.RegisterTemplate("CircleBombDummy", BuildDummy);
  world.RegisterTemplate("RainbowDummy", BuildDummy);
  world.RegisterTemplate("Arrow", [](engine::GameObject& o) { AddBoardSprite(o, "RelicArrow", 950); });
  world.RegisterTemplate("BarricadeObj", [](engine::GameObject& o) { AddLiftedSprite(o, "Barricade", 950); });
  world.RegisterTemplate("TunnelEntrance", [](engine::GameObject& o) { AddLiftedSprite(o, "TunnelEntrance", 950); });
  world.RegisterTemplate("TunnelExit", [](engine::GameObject& o) { AddLiftedSprite(o, "TunnelExit", 950); });
  world.RegisterTemplate("SpecialTile", [](engine::GameObject& o) { AddBoardSprite(o, "", 950); });
  world.RegisterTemplate("Rail", BuildRail);
  world.RegisterTemplate("GravityObj", BuildGravityArrow);
}

}  // namespace game
