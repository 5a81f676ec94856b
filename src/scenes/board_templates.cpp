#include "scenes/board_templates.h"

#include <array>
#include <string>

#include "blocks/big/big_object.h"
#include "blocks/big/gear.h"
#include "blocks/big/tablet.h"
#include "blocks/normal_block.h"
#include "blocks/obstacles/bomb_timer.h"
#include "blocks/obstacles/gear_core.h"
#include "blocks/obstacles/iron_block_blind_block.h"
#include "blocks/obstacles/obstacle_block.h"
#include "board/game_tile.h"
#include "board/rail.h"
#include "effects/dummy_object.h"
#include "engine/core/world.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "foundation/auto_destroy.h"

namespace game {

namespace {

constexpr float kCell = 0.8f;

engine::SpriteRenderer& AddSprite(engine::GameObject& obj, const char* spriteName, int order = 0) {
  auto& renderer = obj.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::SpriteLibrary::Get(spriteName);
  renderer.sortingOrder = order;
  renderer.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  return renderer;
}

void BuildCell(engine::GameObject& obj) {
  auto& floor = AddSprite(obj, "Tile_Normal");
  auto& cell = obj.AddComponent<GameTile>();
  cell._renderer = &floor;
  // Edge pieces (top, left, right, bottom) lie on the cell's sides, corner pieces on its corners.
  struct Piece {
    engine::Vector3 at;
    float angle;
    const char* sprite;
  };
  const float h = kCell * 0.5f;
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
    AddSprite(line, pieces[i].sprite, 5);
    cell.lines[i] = &line;
  }
}

template <class BlockClass>
BlockClass& BuildBlock(engine::GameObject& obj) {
  AddSprite(obj, "");
  auto& collider = obj.AddComponent<engine::BoxCollider2D>();
  collider.size = {kCell, kCell};
  auto& block = obj.AddComponent<BlockClass>();
  block.collider = &collider;
  return block;
}

void BuildIronBlind(engine::GameObject& obj) {
  auto& block = BuildBlock<IronBlockBlindBlock>(obj);
  block.blinderTopPosition = {0.f, 0.34f};
  block.blinderTopdecoPosition = {{-0.34f, 0.f}, {0.34f, 0.f}};
  block.rightLinkerPosition = {0.4f, 0.f};
  block.downLinkerPosition = {0.f, -0.4f};
  block.shakdowPosition = {0.f, -0.06f};
}

void BuildTimeBombText(engine::GameObject& obj) {
  auto& text = obj.AddComponent<engine::TextMesh>();
  text.anchor = engine::TextAnchor::MiddleCenter;
  text.alignment = engine::TextAlignment::Center;
  text.characterSize = 0.05f;
  obj.AddComponent<BombTimer>().TurnText = &text;
}

void BuildDummy(engine::GameObject& obj) {
  auto& renderer = AddSprite(obj, "");
  obj.AddComponent<DummyObject>().renderer = &renderer;
}

void BuildRail(engine::GameObject& obj) {
  auto& rail = obj.AddComponent<Rail>();
  rail.railRenderer = &AddSprite(obj, "");
  engine::GameObject& top = obj.world().CreateObject("RailTop", &obj.transform());
  rail.railTopRenderer = &AddSprite(top, "");
}

void BuildGear(engine::GameObject& obj) {
  auto& gear = obj.AddComponent<Gear>();
  gear.gearSprite = &AddSprite(obj, "Gear", 200);
  gear.clockwise = engine::SpriteLibrary::Get("Gear_Clockwise");
  gear.counterClockwise = engine::SpriteLibrary::Get("Gear_CounterClockwise");
}

void BuildTablet(engine::GameObject& obj) {
  obj.AddComponent<Tablet>().bigObjSprite = &AddSprite(obj, "", 160);
}

// One arrow of the idle drop-lane hint: it shows for two steps of the hint and goes.
void BuildGravityArrow(engine::GameObject& obj) {
  AddSprite(obj, "GravityArrow", 950);
  auto& timer = obj.AddComponent<AutoDestroy>();
  timer.minTime = 0.3f;
  timer.maxTime = 0.3f;
}

void BuildBigObject(engine::GameObject& obj, const char* sprite) {
  AddSprite(obj, sprite);
  obj.AddComponent<BigObject>();
}

}  // namespace

void RegisterBoardTemplates(engine::World& world) {
  world.RegisterTemplate("GameTile", BuildCell);
  world.RegisterTemplate("NormalBlock", [](engine::GameObject& o) { BuildBlock<NormalBlock>(o); });
  world.RegisterTemplate("ObstacleBlock", [](engine::GameObject& o) { BuildBlock<ObstacleBlock>(o); });
  // Obstacle kinds with a template of their own; those whose behaviour is not on the board yet
  // are plain obstacles driven by their rule records.
  for (const char* name : {"Dice", "Cloud", "GiftBox", "ChameleonBlock", "DuckPond", "Actiniaria", "Clam", "TurnBox",
                           "Fizz", "DoubleBlock", "Inverse_Gravity", "Inverse_Color", "Soap", "ClimbRelic"}) {
    world.RegisterTemplate(name, [](engine::GameObject& o) { BuildBlock<ObstacleBlock>(o); });
  }
  world.RegisterTemplate("GearCore", [](engine::GameObject& o) { BuildBlock<GearCore>(o); });
  world.RegisterTemplate("IronBlockBlind", BuildIronBlind);
  world.RegisterTemplate("IronBlockBlindDeco", [](engine::GameObject& o) { AddSprite(o, ""); });
  world.RegisterTemplate("TimeBombText", BuildTimeBombText);
  world.RegisterTemplate("CircleBombDummy", BuildDummy);
  world.RegisterTemplate("RainbowDummy", BuildDummy);
  world.RegisterTemplate("Arrow", [](engine::GameObject& o) { AddSprite(o, "RelicArrow", 950); });
  world.RegisterTemplate("BarricadeObj", [](engine::GameObject& o) { AddSprite(o, "Barricade", 950); });
  world.RegisterTemplate("TunnelEntrance", [](engine::GameObject& o) { AddSprite(o, "TunnelEntrance", 950); });
  world.RegisterTemplate("TunnelExit", [](engine::GameObject& o) { AddSprite(o, "TunnelExit", 950); });
  world.RegisterTemplate("SpecialTile", [](engine::GameObject& o) { AddSprite(o, "", 950); });
  world.RegisterTemplate("Rail", BuildRail);
  world.RegisterTemplate("GravityObj", BuildGravityArrow);
  world.RegisterTemplate("BigSideObj", [](engine::GameObject& o) { BuildBigObject(o, "BigSide"); });
  world.RegisterTemplate("BigSideColorObj", [](engine::GameObject& o) { BuildBigObject(o, "BigSideColor"); });
  world.RegisterTemplate("BigSideDirectionObj", [](engine::GameObject& o) { BuildBigObject(o, "BigSideDirection"); });
  world.RegisterTemplate("BigRelicObj", [](engine::GameObject& o) { BuildBigObject(o, "BigRelic"); });
  world.RegisterTemplate("Gear", BuildGear);
  world.RegisterTemplate("Tablet22", BuildTablet);
}

}  // namespace game
