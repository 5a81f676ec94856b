/*
 * Looks up sprites in a registry of block kinds, where a kind has colour rows and a colour row has
 * one sprite for each hit point. The fixture fills the tables by hand to pin down the lookup
 * rules: which row wins, when the default look steps in, and when the answer is null. The later
 * tests fill them through LoadTables from a settings file and check what is logged, skipped or
 * kept. They also check that sprites are asked of the library only when given out. The library is
 * shared by the whole program, so names registered in one test are still there in the next.
 */
#include "foundation/sprite_container.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

// Reuses a sprite the library already has, because the fixture is built anew for each test and
// would otherwise add the same names again.
engine::SpritePtr S(const std::string& name) {
  if (auto known = engine::SpriteLibrary::Get(name)) return known;
  return engine::SpriteLibrary::Add(engine::Sprite{.name = name});
}

// Hit points count from 1 and the list from 0, so the sprite for hp 2 is the second name given
// here.
HpColorMatrix Row(EColor color, std::vector<std::string> names) {
  HpColorMatrix matrix{color, {}};
  for (const auto& n : names) matrix.hp.push_back(S(n));
  return matrix;
}

std::string NameOf(const engine::SpritePtr& sprite) {
  return sprite ? sprite->name : "(none)";
}

class SpriteContainerTest : public ::testing::Test {
 protected:
  SpriteContainerTest() : registry(world.CreateObject("SpriteContainer").AddComponent<SpriteContainer>()) {
    // Kinds appear twice on purpose, to tell lookups that stop at the first entry from those that
    // go through them all. JAM has no colour rows and LAVA starts with an empty one, so neither
    // has a default look.
    registry.list = {
        {EID::BOX, {Row(EColor::NONE, {"box1", "box2", "box3"})}},
        {EID::NORMAL, {Row(EColor::RED, {"red"}), Row(EColor::GREEN, {"green"})}},
        {EID::NORMAL, {Row(EColor::YELLOW, {"yellow"}), Row(EColor::RED, {"red2"})}},
        {EID::ICE, {Row(EColor::NONE, {"ice1"}), Row(EColor::NONE, {"iceA", "iceB"})}},
        {EID::IRONBLOCKBLIND, {Row(EColor::NONE, {"IronBlockBlind"})}},
        {EID::IRONBLOCKBLIND, {Row(EColor::NONE, {"IronBlockBlinder_Top", "IronBlockBlinder_Linker_h"})}},
        {EID::JAM, {}},
        {EID::LAVA, {Row(EColor::NONE, {}), Row(EColor::RED, {"lavaRed"})}},
        {EID::JAIL, {Row(EColor::NONE, {"jail"})}},
    };
    // Exception rows use the colour column for other numbers, such as a tile kind or a direction,
    // hence the casts.
    registry.exceptions = {
        {ExceptionList::IDTILE,
         {Row(static_cast<EColor>(0), {"tileNormal"}), Row(static_cast<EColor>(2), {"tileStart"})}},
        {ExceptionList::IDGRAVITY, {Row(static_cast<EColor>(3), {"gravityDown"})}},
    };
    // JAM has two icons to show which one wins, and JAIL has an entry without a sprite to show the
    // fallback.
    registry.MissionImages = {{EID::JAM, S("jamIcon")}, {EID::JAM, S("jamIcon2")}, {EID::JAIL, nullptr}};
  }
  // Must stay above the reference below: the constructor gets the registry from this world, and
  // members are initialised in the order they are declared.
  engine::World world;
  SpriteContainer& registry;
};

TEST_F(SpriteContainerTest, BlockSpriteComesFromTheFirstFittingColourRowOfTheFirstRow) {
  struct Case {
    EID id;
    EColor color;
    int hp;
    const char* expected;
  };
  // The default look is the first sprite of the first colour row in the kind's first entry. BOX
  // with hp 4 has only three sprites and falls back to box1; YELLOW exists only in the second
  // NORMAL entry, so the answer is red. For ICE with hp 2 the first row has one sprite, too few,
  // so the second row gives iceB.
  const Case cases[] = {
      {EID::BOX, EColor::NONE, 2, "box2"},
      {EID::BOX, EColor::NONE, 3, "box3"},
      {EID::BOX, EColor::NONE, 4, "box1"},  // beyond the list: the default look
      {EID::BOX, EColor::RED, 1, "box1"},   // a colour without a row: the default look
      {EID::BOX, EColor::NONE, 0, "box1"},
      {EID::BOX, EColor::NONE, -1, "box1"},
      {EID::NORMAL, EColor::GREEN, 1, "green"},
      {EID::NORMAL, EColor::YELLOW, 1, "red"},  // never the second row's yellow
      {EID::ICE, EColor::NONE, 2, "iceB"},      // the first colour row with enough sprites
      {EID::OAK, EColor::NONE, 1, "(none)"},    // no row of the kind
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameOf(registry.GetSpriteOrNull(static_cast<int>(c.id), c.color, c.hp)), c.expected)
        << EIDName(c.id) << " colour " << static_cast<int>(c.color) << " hp " << c.hp;
  }
}

TEST_F(SpriteContainerTest, RowWithoutDefaultLookShowsNothingInsteadOfFailing) {
  EXPECT_EQ(registry.GetSpriteOrNull(static_cast<int>(EID::JAM), EColor::NONE, 1), nullptr) << "no colour rows";
  EXPECT_EQ(registry.GetSpriteOrNull(static_cast<int>(EID::LAVA), EColor::BLUE, 1), nullptr)
      << "empty first colour row";
  // A missing default does no harm to a colour that has its own row.
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(static_cast<int>(EID::LAVA), EColor::RED, 1)), "lavaRed");
}

// Unlike the lookup by colour, the one by name goes on to later entries of the kind: the linker
// sprite is the second name in the second IRONBLOCKBLIND entry. There is no default look here; an
// unknown name gives null.
TEST_F(SpriteContainerTest, NamedSpriteIsSearchedOverEveryRowOfTheKind) {
  const int iron = static_cast<int>(EID::IRONBLOCKBLIND);
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(iron, "IronBlockBlinder_Linker_h")), "IronBlockBlinder_Linker_h");
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(iron, "IronBlockBlind")), "IronBlockBlind");
  EXPECT_EQ(registry.GetSpriteOrNull(iron, "ironblockblinder_top"), nullptr) << "names match exactly";
  EXPECT_EQ(registry.GetSpriteOrNull(static_cast<int>(EID::BOX), "IronBlockBlinder_Top"), nullptr)
      << "only rows of the kind";
}

TEST_F(SpriteContainerTest, ExceptionRowsServeTileKindsAndDropDirections) {
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(ExceptionList::IDTILE, static_cast<EColor>(2), 1)), "tileStart");
  // Tile kind 4 has no row, so the default rule of the blocks applies here as well and the first
  // row answers.
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(ExceptionList::IDTILE, static_cast<EColor>(4), 1)), "tileNormal");
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(ExceptionList::IDGRAVITY, static_cast<EColor>(3), 1)), "gravityDown");
  EXPECT_EQ(registry.GetSpriteOrNull(ExceptionList::NONE, EColor::NONE, 1), nullptr);
  EXPECT_EQ(registry.GetCountOfContainer(ExceptionList::IDTILE).size(), 2u);
}

TEST_F(SpriteContainerTest, ColourRowsOfAKindAreCopiedInTableOrder) {
  std::vector<HpColorMatrix> rows = registry.GetCountOfContainer(static_cast<int>(EID::NORMAL));
  // Two entries with two colour rows each make four, and the repeated RED is kept, not merged.
  ASSERT_EQ(rows.size(), 4u);
  const EColor colors[] = {EColor::RED, EColor::GREEN, EColor::YELLOW, EColor::RED};
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].color, colors[i]);
  // Emptying the returned list must not touch the registry, which the second call confirms.
  rows.clear();
  EXPECT_EQ(registry.GetCountOfContainer(static_cast<int>(EID::NORMAL)).size(), 4u);
  EXPECT_TRUE(registry.GetCountOfContainer(static_cast<int>(EID::OAK)).empty());
}

TEST_F(SpriteContainerTest, MissionIconIsTheLastRowOfTheKindElseTheRedBlockSprite) {
  EXPECT_EQ(NameOf(registry.GetMissionImage(static_cast<int>(EID::JAM))), "jamIcon2");
  // With no usable icon the block's own sprite is looked up in RED. JAIL has no red row, so its
  // default look is the answer; NORMAL has one; OAK is not in the table and gives null.
  EXPECT_EQ(NameOf(registry.GetMissionImage(static_cast<int>(EID::JAIL))), "jail") << "an empty icon";
  EXPECT_EQ(NameOf(registry.GetMissionImage(static_cast<int>(EID::NORMAL))), "red") << "no icon row";
  EXPECT_EQ(registry.GetMissionImage(static_cast<int>(EID::OAK)), nullptr);
}

TEST_F(SpriteContainerTest, RegistryIsFoundByItsObjectName) {
  EXPECT_EQ(SpriteContainer::FindOrNull(), &registry);
  // The component is still alive and in the world; only the name has changed, and that is enough
  // to lose it.
  registry.gameObject().SetName("Other");
  EXPECT_EQ(SpriteContainer::FindOrNull(), nullptr);
}

TEST(SpriteContainerTables, LoadFromSettingsLoggingWhatCannotBeUsed) {
  // Registered before the load, since the tables are checked against the library while they are
  // read. The name t_missing is left out so that one lookup fails.
  for (const char* name : {"t_red", "t_yellow", "t_box1", "t_box2", "t_tile", "t_icon"}) S(name);
  testing::TempAssets assets;
  // Good entries are mixed with faulty ones: a kind in the wrong case, an unknown colour, a kind
  // without sprites and an unknown exception. Each fault must be logged with its place in the
  // file.
  assets.Write("settings/sprites", R"({
    "list": [
      {"id": "NORMAL", "colors": [{"color": "RED", "hp": ["t_red"]}, {"color": "YELLOW", "hp": ["t_yellow"]}]},
      {"id": "BOX", "colors": [{"color": "NONE", "hp": ["t_box1", "t_missing", "t_box2"]}]},
      {"id": "Box", "colors": []},
      {"id": "OAK", "colors": [{"color": "PINK", "hp": []}]},
      {"id": "ICE", "colors": []}
    ],
    "exceptions": [{"Examples": "IDTILE", "colors": [{"color": 0, "hp": ["t_tile"]}]},
                   {"Examples": "IDWALL", "colors": []}],
    "MissionImages": [{"eID": "BOX", "MissionSprite": "t_icon"}]
  })");
  engine::World world;
  auto& registry = world.CreateObject("SpriteContainer").AddComponent<SpriteContainer>();
  engine::LogCapture log;
  // Faulty entries are logged but do not fail the load; only the missing file below returns false.
  ASSERT_TRUE(registry.LoadTables("settings/sprites"));
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(0, EColor::YELLOW, 1)), "t_yellow");
  // The missing sprite leaves an empty place in the list, so hp 3 still finds the third name.
  // Closing the gap would shift the later looks by one hit point, and hp 2 gives null rather than
  // the default look.
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(8, EColor::NONE, 3)), "t_box2") << "a missing sprite keeps its place";
  EXPECT_EQ(registry.GetSpriteOrNull(8, EColor::NONE, 2), nullptr);
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(ExceptionList::IDTILE, static_cast<EColor>(0), 1)), "t_tile");
  EXPECT_EQ(NameOf(registry.GetMissionImage(8)), "t_icon");
  EXPECT_TRUE(log.Contains("settings/sprites: list[1].colors[0].hp[1]: no sprite \"t_missing\""));
  EXPECT_TRUE(log.Contains("settings/sprites: list[2].id: \"Box\" names no block kind; the entry is skipped"));
  EXPECT_TRUE(log.Contains("settings/sprites: list[3].colors[0].color: \"PINK\" names no colour"));
  EXPECT_TRUE(log.Contains("settings/sprites: list[4].colors of ICE: its first colour row holds no sprite"));
  EXPECT_TRUE(log.Contains("settings/sprites: exceptions[1].Examples: \"IDWALL\""));
  // Of the five entries in the file, three remain.
  EXPECT_EQ(registry.list.size(), 3u);

  engine::LogCapture missing;
  // The registry still holds the tables loaded above; a failed load empties them instead of
  // leaving old ones in use.
  EXPECT_FALSE(registry.LoadTables("settings/none"));
  EXPECT_TRUE(missing.Contains("settings/none: missing; the sprite registry stays empty"));
  EXPECT_TRUE(registry.list.empty());
}

// A headless run's library makes a sprite by reading its picture's size from the file: the
// tables name every sprite of the game, so they ask for one only when it is given out.
TEST(SpriteContainerTables, SpritesTheLibraryMakesAreAskedForWhenFirstGivenOut) {
  // Added before the fallback is set, so the library has this sprite and never has to make it.
  S("t_held");
  std::vector<std::string> asked;
  // The fallback is called for names the library does not have. It notes each one, which turns the
  // list into a record of when sprites are asked for and in which order.
  engine::SpriteLibrary::SetFallback([&](std::string_view name) -> engine::SpritePtr {
    asked.emplace_back(name);
    return std::make_shared<const engine::Sprite>(engine::Sprite{.name = std::string(name)});
  });
  testing::TempAssets assets;
  assets.Write("settings/sprites", R"({
    "list": [{"id": "NORMAL", "colors": [{"color": "RED", "hp": ["t_made_red"]},
                                         {"color": "BLUE", "hp": ["t_made_blue", "t_held"]}]},
             {"id": "BOX", "colors": [{"color": "NONE", "hp": ["t_made_box", ""]}]}],
    "exceptions": [],
    "MissionImages": [{"eID": "BOX", "MissionSprite": "t_made_icon"}]
  })");
  engine::World world;
  auto& registry = world.CreateObject("SpriteContainer").AddComponent<SpriteContainer>();
  engine::LogCapture log;
  ASSERT_TRUE(registry.LoadTables("settings/sprites"));
  EXPECT_TRUE(asked.empty()) << asked.front();
  EXPECT_TRUE(log.Contains("settings/sprites: list[1].colors[0].hp[1]: no sprite \"\""))
      << "an empty name is still told at once";

  // The sprite comes from the library itself, so this lookup adds nothing to the record.
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(0, EColor::BLUE, 2)), "t_held");
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(0, EColor::BLUE, 1)), "t_made_blue");
  // Asked for a second time, the sprite is already there: the name stands only once in the record
  // below.
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(0, EColor::BLUE, 1)), "t_made_blue");
  EXPECT_EQ(NameOf(registry.GetSpriteOrNull(0, "t_made_red")), "t_made_red");
  // A search by name compares the names first. The BOX row does not match, so its own sprite is
  // not made either, and t_made_box stays out of the record.
  EXPECT_EQ(registry.GetSpriteOrNull(8, "t_made_red"), nullptr);
  EXPECT_EQ(NameOf(registry.GetMissionImage(8)), "t_made_icon");
  EXPECT_EQ(asked, (std::vector<std::string>{"t_made_blue", "t_made_red", "t_made_icon"}));
  // The library outlives this test while the fallback holds a reference to the local list, so it
  // must be removed before the list is gone.
  engine::SpriteLibrary::SetFallback(nullptr);
}

}  // namespace
}  // namespace game
