#include "scenes/board_templates.h"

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
  // The border pieces are made by the line setting, for the sides the cell shows.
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
