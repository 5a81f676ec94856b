/*
 * Sets up a small world in which a test can build a numbered stage and then look at its cells. The
 * constructor creates the long-lived components and fills the pool's template list and the sprite
 * registry once. Build then loads a stage's map data and starts the stage manager, registry and
 * board in a fixed order. Tests reach the pieces through the public pointers or through Cell, and
 * step the world themselves when time has to pass.
 */
#pragma once
// A play scene reduced to what building a board needs: the pool with the board templates, the
// data container over the board fixtures, the sprite registry, the stage manager, the block
// registry and the board itself.

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "blocks/big/tablet_container.h"
#include "blocks/block_manager.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_library.h"
#include "engine/resources/resources.h"
#include "foundation/data_container.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/e_color.h"
#include "foundation/eid.h"
#include "foundation/play_state.h"
#include "foundation/sprite_container.h"
#include "scenes/board_templates.h"
#include "turn/stage_manager.h"

namespace game::testing {

// The path is joined from adjacent string literals at compile time, so LUMORA_SOURCE_DIR must
// itself be defined as a quoted literal.
inline const char* const kBoardFixtures = LUMORA_SOURCE_DIR "/tests/fixtures/board";

// The sprite every block of that kind, colour and hit points shows: "<kind>_<colour>_<hp>".
inline std::string SpriteName(EID id, EColor color, int hp) {
  // The enums go in as their numbers: kind 5, colour 2 and 1 hit point give "5_2_1". The
  // constructor registers its sprites under these names, so a test can work out which one a block
  // should show.
  return std::to_string(static_cast<int>(id)) + "_" + std::to_string(static_cast<int>(color)) + "_" +
         std::to_string(hp);
}

// Holds the world and plain pointers to components that live in it. The pointers own nothing and
// are of no use once the world is gone.
class BoardWorld {
 public:
  // `without`: templates this scene's pool leaves out; `assets`: the folder the stage files and
  // the rule table are read from.
  // `extra`: templates the test registered itself and wants the pool to know.
  explicit BoardWorld(std::vector<std::string> without = {}, const char* assets = kBoardFixtures,
                      std::vector<std::string> extra = {}) {
    // A fixed seed makes the random draws of a build repeat from run to run. BuildShuffle replays
    // the sequence from this same seed, so a different seed, or an extra draw before the build,
    // breaks its count.
    engine::Random::InitState(7);
    // The root must be set before the Load calls further down, because they read their files from
    // it.
    engine::Resources::SetRoot(assets);
    RegisterBoardTemplates(world);
    world.CreateObject("BoardPieces");
    pool = &world.CreateObject("DynamicObjectPool").AddComponent<DynamicObjectPool>();
    PoolTemplateList templates;
    templates._objectPrefabs = {"GameTile",
                                "NormalBlock",
                                "ObstacleBlock",
                                "Dice",
                                "Cloud",
                                "GiftBox",
                                "ChameleonBlock",
                                "DuckPond",
                                "GearCore",
                                "Actiniaria",
                                "Clam",
                                "TurnBox",
                                "Fizz",
                                "DoubleBlock",
                                "Inverse_Gravity",
                                "Inverse_Color",
                                "Soap",
                                "IronBlockBlind",
                                "ClimbRelic",
                                "IronBlockBlindDeco",
                                "TimeBombText",
                                "CircleBombDummy",
                                "RainbowDummy",
                                "Arrow",
                                "BarricadeObj",
                                "TunnelEntrance",
                                "TunnelExit",
                                "SpecialTile",
                                "Rail",
                                "BigSideObj",
                                "BigSideColorObj",
                                "BigSideDirectionObj",
                                "BigRelicObj",
                                "Gear",
                                "Tablet22",
                                "GravityObj"};
    // Extras join the list before the removal below, so a name given in both `extra` and `without`
    // ends up left out.
    templates._objectPrefabs.insert(templates._objectPrefabs.end(), extra.begin(), extra.end());
    std::erase_if(templates._objectPrefabs, [&](const std::string& name) {
      return std::find(without.begin(), without.end(), name) != without.end();
    });
    // Sized after the additions and removals, so there is exactly one parent entry per template.
    // The name matches the object created above.
    templates._objectParents.assign(templates._objectPrefabs.size(), "BoardPieces");
    templates._defaultBufferAmount = 0;
    pool->SetTemplates(templates);
    pool->Init();
    data = &world.CreateObject("DataContainer").AddComponent<DataContainer>();
    data->LoadBaseMapData();
    data->LoadObstacleData();
    sprites = &world.CreateObject("SpriteContainer").AddComponent<SpriteContainer>();
    // Gives each listed kind 7 colours with 3 hit-point sprites, 21 in all. A kind that is not
    // listed has no row here, so a test that needs its sprite must add the number.
    for (int id : {0, 1, 2, 3, 4, 5, 8, 10, 15, 19, 22, 997, 998, 999}) {
      // The references to the row and the colour stay valid because nothing is added to the list
      // that holds them while they are being filled.
      BlockSpriteInfo& row = sprites->list.emplace_back();
      row.id = static_cast<EID>(id);
      for (int c = 0; c <= 6; ++c) {
        HpColorMatrix& colour = row.colors.emplace_back();
        colour.color = static_cast<EColor>(c);
        // Hit points count from 1 but the list from 0, so the sprite for h hit points sits at
        // index h - 1.
        for (int h = 1; h <= 3; ++h) {
          colour.hp.push_back(
              engine::SpriteLibrary::Add({.name = SpriteName(static_cast<EID>(id), static_cast<EColor>(c), h)}));
        }
      }
    }
    stage = &world.CreateObject("StageManager").AddComponent<StageManager>();
    registry = &world.CreateObject("BlockManager").AddComponent<BlockManager>();
    board = &world.CreateObject("TileManager").AddComponent<TileManager>();
    tablets = &board->gameObject().AddComponent<TabletContainer>();
    tablets->size = {{2, 2}, {3, 2}};
    tablets->sprites = {engine::SpriteLibrary::Add({.name = "Tablet_0"}),
                        engine::SpriteLibrary::Add({.name = "Tablet_1"})};
    board->tabletContainer = tablets;
  }

  // What the map-setting state does at stage start.
  void Build(int stageNumber) {
    // The stage number and map data come first, so the managers start with the requested stage in
    // place. To build a second stage in the same world, do as DropLinks does: clear the registry
    // and then the board, and step one frame before calling this again.
    PlayState::Of(world).StageNumber = stageNumber;
    data->LoadMapData(stageNumber);
    stage->GameStart();
    registry->Init();
    board->GameStart();
    board->SettingTile();
    board->RelicException();
  }

  // Throws when the board has no cell at (x, y), so a wrong coordinate fails the test with its
  // numbers instead of passing on a null pointer. After the board is cleared, fetch cells again,
  // since the pool reuses them.
  GameTile& Cell(int x, int y) const {
    GameTile* cell = board->GetTileOrNull({x, y});
    if (!cell) throw std::runtime_error("no such cell: " + std::to_string(x) + ", " + std::to_string(y));
    return *cell;
  }

  engine::World world;
  DynamicObjectPool* pool = nullptr;
  DataContainer* data = nullptr;
  SpriteContainer* sprites = nullptr;
  StageManager* stage = nullptr;
  BlockManager* registry = nullptr;
  TileManager* board = nullptr;
  TabletContainer* tablets = nullptr;
};

}  // namespace game::testing
