// Checks the game's own data under assets/: every file reads without a complaint, and the
// stages are consistent with the rule table and the sprite registry.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/data_container.h"
#include "foundation/pool_template_list.h"
#include "foundation/resource_loader.h"
#include "foundation/sprite_container.h"
#include "foundation/stage_encoding.h"

namespace game {
namespace {

// Stages are numbered from 1 up to and including this. Raising it requires a stage file for each
// new number, or the comparison with the base stage fails.
constexpr int kDesignedStages = 13;

// The resource root is shared by the whole process. The fixture points it at the source tree, so
// the tests do not depend on the working directory, and TearDown restores it even after a fatal
// assertion.
class GameData : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(std::string(LUMORA_SOURCE_DIR) + "/assets");
  }
  void TearDown() override { engine::Resources::SetRoot(previousRoot); }
  std::filesystem::path previousRoot;
};

// Kinds the board places as markers or skips; every other kind becomes a block.
bool IsMarker(int id) {
  switch (static_cast<EID>(id)) {
    case EID::BLANK:
    case EID::SPECIAL_TILE:
    case EID::TARGET_RELIC:
    case EID::BARRICADE:
    case EID::TUNNEL_ENTRANCE:
    case EID::TUNNEL_EXIT:
    case EID::RAIL:
      return true;
    default:
      return false;
  }
}
// The range runs from NORMAL (0) to FISH (6). These kinds are excused from having a rule record;
// BLANK (7) is excused as a marker instead.
bool IsPlainOrSpecial(int id) {
  return id >= 0 && id <= 6;
}

TEST_F(GameData, EveryTableAndStageReadsWithoutAComplaint) {
  // Capturing starts before the first load, so a single line from any reader is enough to fail.
  // The messages that call front() are evaluated only on failure, when there is a line to show.
  engine::LogCapture log;
  DataContainer container;
  container.InitData();
  container.LoadObjectData();
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  for (int s = 1; s <= kDesignedStages; ++s) {
    // A stage without a usable file would be answered with the base stage, so getting the same
    // data back means that the file was not used.
    EXPECT_NE(container.GetMapDataOrNULL(s), container.GetBaseData()) << "stage " << s << " has a file";
    EXPECT_EQ(container.GetMapDataOrNULL(s)->stageNum, s);
  }
  EXPECT_TRUE(container.GetTutorialDataListOrNull(1));
  for (const char* pool : {"settings/pool_GameScene", "settings/pool_PC_EditorScene"}) {
    EXPECT_TRUE(ResourceLoader<PoolTemplateList>::LoadResource(pool)) << pool;
  }
  // The same capture is checked again to cover the stages, the tutorial and the pools read since
  // the first look.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(GameData, StagesAreConsistentBoards) {
  DataContainer container;
  container.InitData();
  // Number 0 stands for the base stage here, which has to meet the same rules as the designed
  // ones.
  for (int s = 0; s <= kDesignedStages; ++s) {
    const auto data = s == 0 ? container.GetBaseData() : container.GetMapDataOrNULL(s);
    const std::string stage = "stage " + std::to_string(s);
    ASSERT_EQ(data->tiles.size(), static_cast<std::size_t>(data->Width() * data->Height())) << stage;
    EXPECT_GT(data->moveCount, 0) << stage;
    EXPECT_FALSE(data->missions.empty()) << stage;
    // An entry counts only if it has a positive weight; a plain block listed with weight 0 would
    // not satisfy this.
    EXPECT_TRUE(std::any_of(data->basicBlocks.begin(), data->basicBlocks.end(),
                            [](int v) { return DecodeSpawn(v).id == 0 && DecodeSpawn(v).weight > 0; }))
        << stage << " spawns plain blocks";
    ASSERT_FALSE(data->multimapOrder.empty()) << stage;
    // The set drops duplicates, so the sizes agree only when no sub-map is repeated.
    std::set<int> subMaps(data->multimapOrder.begin(), data->multimapOrder.end());
    EXPECT_EQ(subMaps.size(), data->multimapOrder.size()) << stage << " visits each sub-map once";
    for (const int id : data->multimapOrder) {
      // A sub-map number holds its column in the tens and its row in the units. 12 means column 1,
      // row 2, so it needs at least two columns and three rows.
      EXPECT_LT(id / 10, data->MapColumns()) << stage;
      EXPECT_LT(id % 10, data->MapRows()) << stage;
    }
    const auto objects = ReadStageObjects(*data);
    // Reading gives one object per position entry, so a smaller count shows that some entry was
    // dropped.
    EXPECT_EQ(objects.size(), data->object_XY.size()) << stage << " has no unread entries";
    for (const StageObject& o : objects) {
      const std::string entry = stage + " object " + std::string(EIDName(static_cast<EID>(o.id))) + " at " +
                                std::to_string(o.x) + "," + std::to_string(o.y);
      // Width and height in cells, counted from the object's own position towards larger x and y.
      // A GEAR is 3 wide: on a board 9 wide, x = 6 gives 9 and fits, while x = 7 gives 10 and
      // fails.
      int w = 1, h = 1;
      // 16 to 18 are BIG_SIDE, BIG_SIDE_COLOR and BIG_SIDE_DIRECTION.
      if (o.id >= 16 && o.id <= 18) w = h = 2;
      if (o.id == static_cast<int>(EID::BIG_RELIC)) w = h = 2;
      if (o.id == static_cast<int>(EID::GEAR)) w = h = 3;
      EXPECT_LE(o.x + w, data->Width()) << entry;
      EXPECT_LE(o.y + h, data->Height()) << entry;
      if (!IsMarker(o.id) && !IsPlainOrSpecial(o.id)) {
        EXPECT_TRUE(container.GetObstacleDataOrNULL(o.id)) << entry << " has a rule record";
      }
      if (o.id == static_cast<int>(EID::TUNNEL_ENTRANCE) || o.id == static_cast<int>(EID::TUNNEL_EXIT)) {
        const int other = o.id == static_cast<int>(EID::TUNNEL_ENTRANCE) ? 35 : 34;
        // The link must hold both ways: an entrance at A that names B needs an exit at B that
        // names A. Each end is tested in its own turn, so an exit without an entrance fails too.
        const bool paired = std::any_of(objects.begin(), objects.end(), [&](const StageObject& p) {
          return p.id == other && p.XY() == o.etc && p.etc == o.XY();
        });
        EXPECT_TRUE(paired) << entry << " leads to its other end";
      }
    }
  }
}

TEST_F(GameData, DesignedStagesCoverEveryBoardFeature) {
  DataContainer container;
  container.InitData();
  // Filled across all designed stages together, so a feature needs to appear in just one of them.
  std::set<int> kinds, tileKinds, directions, mapSizes, objectKinds;
  for (int s = 1; s <= kDesignedStages; ++s) {
    const auto data = container.GetMapDataOrNULL(s);
    mapSizes.insert(data->mapSize);
    for (const int t : data->tiles) {
      tileKinds.insert(static_cast<int>(DecodeTile(t).kind));
      directions.insert(static_cast<int>(DecodeTile(t).dropDirection));
    }
    for (const StageObject& o : ReadStageObjects(*data)) objectKinds.insert(o.id);
    // Mission targets join the same set, so a kind that is asked for by a mission counts as
    // covered even if no stage places it as an object.
    for (const int m : data->missions) objectKinds.insert(DecodeMission(m).id);
  }
  // Equality works in both directions: a missing tile kind fails, and so does one outside 0 to 4.
  // The map sizes below need only include the four listed.
  EXPECT_EQ(tileKinds, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(directions, (std::set<int>{0, 1, 2, 3}));
  for (const int size : {11, 21, 12, 33}) EXPECT_TRUE(mapSizes.count(size)) << size;
  for (const EID kind : {EID::TUNNEL_ENTRANCE,
                         EID::TUNNEL_EXIT,
                         EID::BARRICADE,
                         EID::RAIL,
                         EID::SPECIAL_TILE,
                         EID::TARGET_RELIC,
                         EID::DROP_RELIC1,
                         EID::DROP_RELIC3,
                         EID::BIG_RELIC,
                         EID::BIG_SIDE,
                         EID::BIG_SIDE_COLOR,
                         EID::BIG_SIDE_DIRECTION,
                         EID::GEAR,
                         EID::TABLET,
                         EID::TABLET_FLOOR,
                         EID::BOX,
                         EID::OAK,
                         EID::ICE,
                         EID::JAIL,
                         EID::GOLD,
                         EID::JAM,
                         EID::LAVA,
                         EID::BLANK}) {
    EXPECT_TRUE(objectKinds.count(static_cast<int>(kind))) << EIDName(kind);
  }
}

TEST_F(GameData, SpriteRegistryShowsEveryKindTheStagesUse) {
  engine::World world;
  // The registry is a component, so it needs an object in a world, and the world has to outlive
  // this reference.
  auto& registry = world.CreateObject("SpriteContainer").AddComponent<SpriteContainer>();
  engine::LogCapture log;
  ASSERT_TRUE(registry.LoadTables("settings/sprite_container"));
  // The tests have no atlas, so only missing sprites may be reported (the first few, then a count).
  for (const std::string& line : log.Lines()) {
    // Any other line points to a fault in the tables themselves and fails the test.
    EXPECT_TRUE(line.find("in the sprite library") != std::string::npos ||
                line.find("more problems like these were not logged one by one") != std::string::npos)
        << line;
  }
  DataContainer container;
  container.InitData();
  for (int s = 1; s <= kDesignedStages; ++s) {
    const auto data = container.GetMapDataOrNULL(s);
    for (const StageObject& o : ReadStageObjects(*data)) {
      // BLANK is the one kind a stage may place without having sprites.
      if (o.id == static_cast<int>(EID::BLANK)) continue;
      EXPECT_FALSE(registry.GetCountOfContainer(o.id).empty()) << EIDName(static_cast<EID>(o.id)) << " has sprites";
    }
  }
  // Five and four match the tile kinds 0 to 4 and the drop directions 0 to 3 that the coverage
  // test demands.
  EXPECT_EQ(registry.GetCountOfContainer(ExceptionList::IDTILE).size(), 5u) << "one per tile kind";
  EXPECT_EQ(registry.GetCountOfContainer(ExceptionList::IDGRAVITY).size(), 4u) << "one per drop direction";
}

}  // namespace
}  // namespace game
