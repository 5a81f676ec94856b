/*
 * Holds the fixed table of block kinds and serves it in two ways: its builders are registered as
 * templates of a world, and its rows are handed out by kind or as a whole. BlockManager relies on
 * both, since it finds a kind's row here and then asks the object pool for the template name
 * written in it. A name in a row therefore has to be the one its builder is registered under. The
 * table and its index are constants, so a lookup changes nothing and a returned row stays valid
 * for the whole run.
 */
#include "blocks/block_kind_table.h"

#include <array>
#include <string>

#include "blocks/big/big_object.h"
#include "blocks/big/gear.h"
#include "blocks/big/relic_big_object.h"
#include "blocks/big/side_big_object.h"
#include "blocks/big/side_color_big_object.h"
#include "blocks/big/side_direction_big_object.h"
#include "blocks/big/tablet.h"
#include "blocks/normal_block.h"
#include "blocks/obstacles/actiniaria.h"
#include "blocks/obstacles/chameleon_block.h"
#include "blocks/obstacles/clam.h"
#include "blocks/obstacles/cloud.h"
#include "blocks/obstacles/dice.h"
#include "blocks/obstacles/double_block.h"
#include "blocks/obstacles/duck_pond.h"
#include "blocks/obstacles/fizz.h"
#include "blocks/obstacles/gear_core.h"
#include "blocks/obstacles/gift_box.h"
#include "blocks/obstacles/inverse_color.h"
#include "blocks/obstacles/inverse_gravity.h"
#include "blocks/obstacles/iron_block_blind_block.h"
#include "blocks/obstacles/obstacle_animations.h"
#include "blocks/obstacles/obstacle_block.h"
#include "blocks/obstacles/soap.h"
#include "blocks/obstacles/turn_box.h"

namespace game {
namespace {

using K = EBlockKind;

// An obstacle kind whose template is a plain obstacle block under a name of its own.
constexpr TemplateBuilder kObstacle = &ObstacleBlock::BuildTemplate;

// A field left out keeps its default from BlockKindRow, so a short row still says something:
// DROP_RELIC1 gives only 1 hit point, which leaves its group NONE, its stage colour Unchanged and
// its sorting Layer. BOX names no block template, so with a rule record it is made from
// "ObstacleBlock", while OAK is made from "Dice" and its object is kept for reuse. Fields must be
// written in the order the struct declares them, or the designated initialisers do not compile.
// Keep the rows in the order of the kinds' values, as BlockKinds promises its callers.
constexpr BlockKindRow kRows[] = {
    {.id = EID::NORMAL, .group = K::NORMAL, .stageColour = StageColour::Fixed, .spawnColour = true},
    {.id = EID::HORIZONTAL,
     .group = K::BOMB,
     .stageColour = StageColour::Fixed,
     .spawnColour = true,
     .sorting = BlockSorting::Rocket},
    {.id = EID::VERTICAL,
     .group = K::BOMB,
     .stageColour = StageColour::Fixed,
     .spawnColour = true,
     .sorting = BlockSorting::Rocket},
    {.id = EID::RHOMBUS,
     .group = K::BOMB,
     .stageColour = StageColour::Fixed,
     .spawnColour = true,
     .overlayTemplate = "CircleBombDummy"},
    {.id = EID::X, .group = K::BOMB, .stageColour = StageColour::Fixed, .spawnColour = true},
    {.id = EID::COLOR_BOMB, .group = K::BOMB, .overlayTemplate = "RainbowDummy"},
    {.id = EID::FISH, .group = K::BOMB},
    {.id = EID::BLANK},
    {.id = EID::BOX, .group = K::OBSTACLE, .jamHater = true, .maxHp = 3},
    {.id = EID::OAK,
     .group = K::OBSTACLE,
     .blockTemplate = "Dice",
     .buildBlock = &Dice::BuildTemplate,
     .jamHater = true,
     .maxHp = 3},
    {.id = EID::GOLD, .sorting = BlockSorting::Cover, .maxHp = 1},
    {.id = EID::JAM, .maxHp = 1},
    {.id = EID::ICE, .group = K::OBSTACLE, .jamHater = true, .maxHp = 2},
    {.id = EID::BOX_COLOR, .group = K::OBSTACLE, .jamHater = true, .maxHp = 2},
    // A coloured glass placed by a stage keeps its colour part; one from the spawn table is coloured.
    {.id = EID::GLASS_COLOR, .group = K::OBSTACLE, .spawnColour = true, .jamHater = true, .maxHp = 1},
    {.id = EID::SPECIAL_TILE},
    {.id = EID::BIG_SIDE,
     .group = K::OBSTACLE,
     .bigTemplate = "BigSideObj",
     .buildBig = &SideBigObject::BuildTemplate,
     .bigSize = {2, 2},
     .bigBlock = true},
    {.id = EID::BIG_SIDE_COLOR,
     .group = K::OBSTACLE,
     .bigTemplate = "BigSideColorObj",
     .buildBig = &SideColorBigObject::BuildTemplate,
     .bigSize = {2, 2},
     .bigBlock = true},
    {.id = EID::BIG_SIDE_DIRECTION,
     .group = K::OBSTACLE,
     .bigTemplate = "BigSideDirectionObj",
     .buildBig = &SideDirectionBigObject::BuildTemplate,
     .bigSize = {2, 2},
     .bigBlock = true},
    {.id = EID::LAVA, .group = K::OBSTACLE, .jamHater = true, .maxHp = 2},
    {.id = EID::JAIL, .group = K::OBSTACLE, .jamHater = true, .maxHp = 1},
    {.id = EID::TIMEBOMB_ICE,
     .group = K::OBSTACLE,
     .stageColour = StageColour::FixedOrDrawn,
     .spawnColour = true,
     .turnLabelTemplate = "TimeBombText",
     .maxHp = 1},
    {.id = EID::TIMEBOMB_LAVA,
     .group = K::OBSTACLE,
     .stageColour = StageColour::FixedOrDrawn,
     .spawnColour = true,
     .turnLabelTemplate = "TimeBombText",
     .maxHp = 1},
    {.id = EID::BANDAGE,
     .group = K::OBSTACLE,
     .blockTemplate = "Cloud",
     .buildBlock = &Cloud::BuildTemplate,
     .jamHater = true,
     .sorting = BlockSorting::Cover,
     .maxHp = 1},
    {.id = EID::GIFTBOX,
     .blockTemplate = "GiftBox",
     .buildBlock = &GiftBox::BuildTemplate,
     .stageColour = StageColour::Fixed,
     .spawnColour = true,
     .jamHater = true,
     .maxHp = 3},
    {.id = EID::DROP_RELIC1, .maxHp = 1},
    {.id = EID::DROP_RELIC2, .maxHp = 1},
    {.id = EID::TARGET_RELIC},
    {.id = EID::TABLET_FLOOR, .maxHp = 2},
    {.id = EID::BARRICADE},
    {.id = EID::TUNNEL_ENTRANCE},
    {.id = EID::TUNNEL_EXIT},
    {.id = EID::CHAMELEON,
     .blockTemplate = "ChameleonBlock",
     .buildBlock = &ChameleonBlock::BuildTemplate,
     .stageColour = StageColour::FixedOrDrawn,
     .spawnColour = true,
     .jamHater = true,
     .maxHp = 1},
    {.id = EID::RAIL},
    {.id = EID::SHIELD, .group = K::OBSTACLE, .jamHater = true, .maxHp = 2},
    {.id = EID::RELIC_IN_INVISIBLE_BOX,
     .blockTemplate = "DuckPond",
     .buildBlock = &DuckPond::BuildTemplate,
     .maxHp = 2},
    {.id = EID::INVISIBLE_BOX, .maxHp = 2},
    {.id = EID::GEAR, .bigTemplate = "Gear", .buildBig = &Gear::BuildTemplate, .bigSize = {3, 3}, .bigBlock = true},
    {.id = EID::GEAR_CORE, .blockTemplate = "GearCore", .buildBlock = &BuildPlainBlockTemplate<GearCore>, .maxHp = 1},
    // A tablet's footprint comes from its variant, and it is not one of the big blocks.
    {.id = EID::TABLET, .bigTemplate = "Tablet22", .buildBig = &Tablet::BuildTemplate},
    {.id = EID::DROP_RELIC3, .maxHp = 1},
    {.id = EID::ACTINIARIA,
     .group = K::OBSTACLE,
     .blockTemplate = "Actiniaria",
     .buildBlock = &Actiniaria::BuildTemplate,
     .maxHp = 1},
    {.id = EID::CLAM,
     .group = K::OBSTACLE,
     .blockTemplate = "Clam",
     .buildBlock = &Clam::BuildTemplate,
     .jamHater = true,
     .maxHp = 2},
    {.id = EID::RAIL_COVER},
    {.id = EID::METAL_BOX, .maxHp = 2},
    {.id = EID::TURN_BOX, .blockTemplate = "TurnBox", .buildBlock = &TurnBox::BuildTemplate, .maxHp = 1},
    {.id = EID::FIZZ, .blockTemplate = "Fizz", .buildBlock = &Fizz::BuildTemplate, .maxHp = 2},
    {.id = EID::DOUBLE, .blockTemplate = "DoubleBlock", .buildBlock = &DoubleBlock::BuildTemplate, .maxHp = 2},
    {.id = EID::METAL_GRAVITY, .maxHp = 1},
    {.id = EID::BIG_RELIC,
     .bigTemplate = "BigRelicObj",
     .buildBig = &RelicBigObject::BuildTemplate,
     .bigSize = {2, 2},
     .bigBlock = true},
    {.id = EID::RAIL_TOP},
    {.id = EID::INVERSE_GRAVITY,
     .blockTemplate = "Inverse_Gravity",
     .buildBlock = &InverseGravity::BuildTemplate,
     .maxHp = 2},
    {.id = EID::INVERSE_COLOR,
     .blockTemplate = "Inverse_Color",
     .buildBlock = &InverseColor::BuildTemplate,
     .maxHp = 2},
    {.id = EID::SOAP, .blockTemplate = "Soap", .buildBlock = &Soap::BuildTemplate, .maxHp = 2},
    {.id = EID::IRONBLOCKBLIND,
     .group = K::OBSTACLE,
     .blockTemplate = "IronBlockBlind",
     .buildBlock = &IronBlockBlindBlock::BuildTemplate,
     .sorting = BlockSorting::Cover,
     .maxHp = 1},
    {.id = EID::CLIMBRELIC, .group = K::OBSTACLE, .blockTemplate = "ClimbRelic", .buildBlock = kObstacle, .maxHp = 1},
    {.id = EID::NORMAL_ROCKET},
    {.id = EID::NORMAL_RHOMBUS},
    {.id = EID::NORMAL_COLOR},
};

// Rows by kind value for the values 0 to 63; the three preview kinds above are found by search.
constexpr std::size_t kDirectSlots = 64;

// Turns the row list into an array addressed by kind value. Slots start as null pointers, so a
// value below 64 without a row reads as no kind. Were two rows to share such an id, the later one
// would take the slot.
constexpr std::array<const BlockKindRow*, kDirectSlots> BuildIndex() {
  std::array<const BlockKindRow*, kDirectSlots> index{};
  for (const BlockKindRow& row : kRows) {
    // The cast to an unsigned type turns a negative id into a huge number, so the one comparison
    // below keeps out negative values as well as those from 64 up.
    const auto v = static_cast<std::size_t>(row.id);
    if (v < kDirectSlots) index[v] = &row;
  }
  return index;
}

// Computed at compile time, so lookups work even while other static objects are still being
// initialised, and no call order is needed.
constexpr std::array<const BlockKindRow*, kDirectSlots> kIndex = BuildIndex();

}  // namespace

// Has to run for a world before blocks are made in it, because the templates go into that world
// and not into a shared list. The two plain names registered first are the ones BlockManager falls
// back to for a kind that has no template of its own.
void RegisterBlockTemplates(engine::World& world) {
  RegisterObstacleAnimations(world);
  world.RegisterTemplate("NormalBlock", &BuildPlainBlockTemplate<NormalBlock>);
  world.RegisterTemplate("ObstacleBlock", kObstacle);
  for (const BlockKindRow& row : kRows) {
    // The builder decides, not the name: BOX has neither and is passed over, while CLIMBRELIC
    // registers the plain obstacle builder a second time as "ClimbRelic". Overlay and turn label
    // names, such as "TimeBombText", have no builder field and are not registered by this loop.
    if (row.buildBlock) world.RegisterTemplate(std::string(row.blockTemplate), row.buildBlock);
    // Tested apart from the block builder, as a row may carry either one; GEAR has only this one
    // and registers "Gear".
    if (row.buildBig) world.RegisterTemplate(std::string(row.bigTemplate), row.buildBig);
  }
}

// The span views the constant array itself, so callers may keep it.
std::span<const BlockKindRow> BlockKinds() {
  return kRows;
}

// Callers must test the result, since a value without a row gives nullptr; BlockManager's kind
// questions then answer with a default such as false or EBlockKind::NONE.
const BlockKindRow* FindBlockKind(EID id) {
  const int v = static_cast<int>(id);
  // An empty slot is returned as it is, without a search: the index already covers every row whose
  // value is below 64.
  if (v >= 0 && static_cast<std::size_t>(v) < kDirectSlots) return kIndex[static_cast<std::size_t>(v)];
  // Reached only for negative values and those from 64 up, so the walk over the whole table is
  // kept off the common lookups.
  for (const BlockKindRow& row : kRows) {
    // NONE is the default id of a row, so without the second test a row that was left without an
    // id could be returned for it.
    if (row.id == id && id != EID::NONE) return &row;
  }
  return nullptr;
}

}  // namespace game
