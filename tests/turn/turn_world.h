#pragma once
// The play scene ("GameScene") of one stage, headless and seeded: the stage is written into a
// private assets folder beside the game's scene settings, the scene is loaded, and the test
// steps it frame by frame while the turn loop's states are traced in the order entered.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "editor/editor_auto_mode_controll.h"
#include "effects/animation_manager.h"
#include "effects/camera_work.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/test_pointer.h"
#include "engine/platform/random.h"
#include "foundation/play_state.h"
#include "foundation/stage_encoding.h"
#include "foundation/stage_map_data.h"
#include "foundation/temp_assets.h"
#include "scenes/scene_registry.h"
#include "turn/logic_manager.h"
#include "turn/logic_states.h"
#include "turn/stage_manager.h"

namespace game::testing {

inline constexpr float kFrame = 1.f / 60.f;

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A mission no move can finish: orange blocks on a board of four colours.
inline const std::vector<int> kEndlessMission{EncodeMission(0, static_cast<int>(EColor::ORANGE), 99)};

// A stage of one or more 9 x 9 sub-maps falling DOWN from a top row of START cells to a bottom
// row of END cells, with the blocks named cell by cell.
struct StageLayout {
  // One string per row: R Y G B P O a plain block of that colour; h v b a horizontal or vertical
  // rocket or a bomb; x a red X; c a red rainbow; '.' (or a short row) the random fill.
  std::vector<std::string> blocks{};
  int moves = 20;
  std::vector<int> missions = kEndlessMission;
  int colorCount = 4;                  // the spawn table's colours, from RED on
  std::vector<StageObject> objects{};  // more entries: barricades, relics, ...
  // Cells whose kind or drop direction differ from the plain layout.
  std::vector<std::pair<CellPosition, TileCode>> tiles{};
  int mapSize = 11;
  std::vector<int> multimapOrder{0};
};

inline StageMapData BuildStage(const StageLayout& layout) {
  StageMapData stage;
  stage.stageNum = 1;
  stage.moveCount = layout.moves;
  stage.mapSize = layout.mapSize;
  stage.multimapOrder = layout.multimapOrder;
  for (int c = 0; c < layout.colorCount; ++c) stage.basicBlocks.push_back(EncodeSpawn(0, c, 100));
  const int width = stage.Width();
  const int height = stage.Height();
  for (int y = 0; y < height; ++y) {
    const ETileKind kind = y % 9 == 0 ? ETileKind::START : y % 9 == 8 ? ETileKind::END : ETileKind::NORMAL;
    for (int x = 0; x < width; ++x) stage.tiles.push_back(EncodeTile(kind, EDirection::DOWN));
  }
  for (const auto& [at, code] : layout.tiles) {
    stage.tiles[static_cast<std::size_t>(at.x + width * at.y)] = EncodeTile(code.kind, code.dropDirection);
  }
  stage.missions = layout.missions;
  const std::string palette = "RYGBPO";
  const std::string specials = ".hvbxc";  // indexed by EID
  auto add = [&](const StageObject& o) {
    stage.object_XY.push_back(o.XY());
    stage.object_EtcID.push_back(o.EtcID());
    stage.object_ColorHp.push_back(o.ColorHp());
  };
  for (int y = 0; y < static_cast<int>(layout.blocks.size()); ++y) {
    for (int x = 0; x < static_cast<int>(layout.blocks[y].size()); ++x) {
      const char c = layout.blocks[y][x];
      if (const auto colour = palette.find(c); colour != std::string::npos) {
        add({x, y, 0, 0, static_cast<int>(colour), 1});
      } else if (const auto kind = specials.find(c); c != '.' && kind != std::string::npos) {
        add({x, y, static_cast<int>(kind), 0, kind >= 4 ? 0 : 6, 1});
      }
    }
  }
  for (const StageObject& o : layout.objects) add(o);
  return stage;
}

inline StageMapData PlainStage(const std::vector<std::string>& blocks, int moves,
                               std::vector<int> missions = kEndlessMission) {
  return BuildStage({.blocks = blocks, .moves = moves, .missions = std::move(missions)});
}

class TurnWorld {
 public:
  // `files`: more resources (path without extension, text) the stage needs, such as tutorial tables.
  explicit TurnWorld(const StageMapData& stage, std::uint64_t seed = 11,
                     const std::vector<std::pair<std::string, std::string>>& files = {}) {
    engine::Random::InitState(seed);
    const std::filesystem::path source = LUMORA_SOURCE_DIR;
    for (const auto& [path, text] : files) assets.Write(path, text);
    assets.Write("MapData/0001", stage.ToJson().dump());
    assets.Write("MapData/Base_Mapdata", stage.ToJson().dump());
    assets.Write("BlockData", ReadFile(source / "tests/fixtures/board/BlockData.json"));
    for (const char* settings : {"pool_GameScene", "sprite_container", "tablet_container"}) {
      assets.Write(std::string("settings/") + settings,
                   ReadFile(source / "assets/settings" / (std::string(settings) + ".json")));
    }
    for (const char* effects : {"effects", "settings/particles", "settings/mission_sprites"})
      assets.CopyShipped(effects);
    PlayState::Of(world).StageNumber = 1;
    lumora::RegisterScenes(world);
    world.LoadScene("GameScene");
    world.Step(kFrame);  // the scene is built at the end of this frame; the loop starts in the next
    logic = LogicManager::GetInstance();
    stageRules = StageManager::GetInstance();
    registry = BlockManager::GetInstance();
    board = TileManager::GetInstance();
    if (logic) {
      logic->Machine().SetObserver(
          [this](const std::shared_ptr<const LogicState>& state) { entered.push_back(state); });
    }
  }
  ~TurnWorld() {
    EditorAutoModeControll::_isAutoMode = false;
    EditorAutoModeControll::_isAutoFull = false;
    EditorAutoModeControll::_isChallengeInfo.clear();
  }

  // Steps frames until `done` holds (checked after each frame); the frames stepped, or -1 when
  // `limit` frames were not enough.
  int StepUntil(const std::function<bool()>& done, int limit = 1200) {
    for (int frames = 1; frames <= limit; ++frames) {
      world.Step(kFrame);
      if (done()) return frames;
    }
    return -1;
  }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  std::string_view StateName() const { return logic ? logic->GetStateName() : std::string_view(); }
  bool IsWaiting() const { return StateName() == "WAITUSERINPUT"; }
  int StepUntilWaiting(int limit = 1200) {
    return StepUntil([this] { return IsWaiting() && board && !board->ShuffleOn; }, limit);
  }

  // The names of the states entered since the last call, in order; "(merge)" for the unnamed
  // merge flight.
  std::vector<std::string> TakeTrace() {
    std::vector<std::string> names;
    for (const auto& state : entered) {
      if (dynamic_cast<const LogicStates::CombineMoveLogic*>(state.get())) {
        names.emplace_back("(merge)");
      } else {
        names.emplace_back(state->GetStateName());
      }
    }
    entered.clear();
    return names;
  }

  GameTile& Cell(int x, int y) const { return *board->GetTileOrNull({x, y}); }
  GameBlock* Plain(int x, int y) const { return Cell(x, y).NormalBlock(); }
  // Takes the plain block of that cell off the board, back to the pool.
  void ClearBlock(int x, int y) const {
    GameBlock* b = Plain(x, y);
    Cell(x, y).RemoveBlock(b);
    b->Clear();
  }
  // A press and a release on the block of that cell, as a finger gives them.
  bool Tap(int x, int y) {
    const GameBlock* block = Plain(x, y);
    return block && engine::TestPointer::Tap(world, block->transform().Position().xy(), kFrame);
  }
  // A press on the block of that cell, a drag onto the neighbouring cell toward `direction` and
  // the release there, a frame each.
  bool Drag(int x, int y, EDirection direction) {
    const GameBlock* block = Plain(x, y);
    const CellPosition to = CellPosition{x, y} + CellPosition::Step(direction);
    const GameTile* target = board->GetTileOrNull(to);
    if (!block || !target) return false;
    const engine::Vector2 end = target->GetPosition().xy();
    return engine::TestPointer::Press(world, block->transform().Position().xy(), kFrame) &&
           engine::TestPointer::Move(world, end, kFrame) && engine::TestPointer::Release(world, end, kFrame);
  }

  // Every cell of the window holds one resting plain block, exactly on its cell.
  bool IsSettledAndFull() const {
    for (GameTile* cell : board->Tiles()) {
      const GameBlock* b = cell->NormalBlock();
      if (!b || b->IsDropMoving() || b->Tile() != cell) return false;
      const engine::Vector3 d = b->transform().Position() - cell->GetPosition();
      if (d.SqrMagnitude() > 1e-6f) return false;
    }
    return true;
  }

  PlayState& play() { return PlayState::Of(world); }

  engine::LogCapture quiet;  // the scene's sprite tables name sprites no atlas has drawn here
  TempAssets assets;
  engine::World world;
  LogicManager* logic = nullptr;
  StageManager* stageRules = nullptr;
  BlockManager* registry = nullptr;
  TileManager* board = nullptr;
  std::vector<std::shared_ptr<const LogicState>> entered;
};

}  // namespace game::testing

namespace game::testing {

// A board with no two neighbours of one colour (colour (x + 2y) mod 4), to carve groups into.
inline std::vector<std::string> NoGroupPattern() {
  const std::string palette = "RYGB";
  std::vector<std::string> rows(9, std::string(9, '.'));
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) rows[y][x] = palette[static_cast<std::size_t>((x + 2 * y) % 4)];
  }
  return rows;
}

// A mission of `count` red blocks.
inline int RedMission(int count) {
  return EncodeMission(static_cast<int>(EID::NORMAL), static_cast<int>(EColor::RED), count);
}

inline std::vector<std::string> WithCells(std::vector<std::string> rows, char color,
                                          std::initializer_list<std::pair<int, int>> cells) {
  for (auto [x, y] : cells) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = color;
  return rows;
}

// The no-group pattern with one pair of oranges in the bottom-left corner: a group, so the build
// keeps the board as drawn (a board without one is shuffled), and still no swap lines three up.
inline std::vector<std::string> QuietPattern() {
  return WithCells(NoGroupPattern(), 'O', {{0, 8}, {1, 8}});
}

// The only group of the start board: four reds at the bottom of column 4.
inline std::vector<std::string> FourRedsAtTheBottom() {
  return WithCells(NoGroupPattern(), 'R', {{4, 5}, {4, 6}, {4, 7}, {4, 8}});
}

}  // namespace game::testing
