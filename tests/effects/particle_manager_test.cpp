/*
 * Checks which break effect a block's kind, colour and hit points lead to, where effects are
 * placed and how long they stay. The ParticleManager tests build an EffectScene from the kBursts
 * templates, call the manager, run frames where time matters, and then count or look up objects in
 * the scene's world. FillTable sets the lookup table directly, while one test loads it from a
 * settings file to see bad rows reported. The last two tests do without the manager and watch
 * sorting orders on a glow unit and a DummyObject in a bare World.
 */
#include "effects/particle_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/dummy_object.h"
#include "effects/effect_scene.h"
#include "effects/particle_units.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

using testing::EffectScene;
using V = engine::Vector3;

// Every template the table names exists; each burst is named for what it shows.
constexpr std::string_view kBursts = R"({"templates": [
  {"name": "Particle_Vossel{c}", "each": [{"c": "0"}, {"c": "1"}, {"c": "2"}, {"c": "3"}, {"c": "4"}, {"c": "5"}, {"c": "6"}],
   "components": {"ParticleUnit": {"Timer": 0.5, "reuse": true}}},
  {"name": "Wood", "components": {"ParticleUnit": {}}},
  {"name": "Chip", "components": {"ParticleUnit": {}}},
  {"name": "Crack", "components": {"ParticleUnit": {}}},
  {"name": "Red", "components": {"ParticleUnit": {}}},
  {"name": "Star", "components": {"ParticleUnit": {}}},
  {"name": "Hint"}]})";

// Builds the same seven names that the "{c}" template in kBursts expands to, so this range and
// that "each" list have to change together.
std::vector<std::string> Vossels() {
  std::vector<std::string> names;
  for (int c = 0; c <= 6; ++c) names.push_back("Particle_Vossel" + std::to_string(c));
  return names;
}

// Rows are searched in order; within the first colour entry that matches and has enough
// templates, template hp.
void FillTable(ParticleManager& particles) {
  // The two BOX rows overlap on purpose. Colourless hp 0 and 1 stop at the first, hp 2 needs a
  // third template and falls through to the second, and RED is found only in the second because
  // the first has no RED entry.
  particles.particles = {
      {"box, two steps", EID::BOX, {{EColor::NONE, {"Wood", "Chip"}}}},
      {"box, a third step", EID::BOX, {{EColor::RED, {"Red"}}, {EColor::NONE, {"Wood", "Chip", "Crack"}}}},
      {"glass", EID::GLASS_COLOR, {{EColor::RED, {"Red"}}}},
  };
}

TEST(ParticleManager, TheBreakEffectIsTheFirstRowAndColourThatHasOneForTheHitPoints) {
  struct Case {
    const char* name;
    EID id;
    EColor color;
    int hp;
    const char* shown;  // "" for nothing
  };
  // For NORMAL the digit in the template name follows the colour, 4 for PURPLE and 6 for NONE, and
  // hp plays no part: 7 would be past the end of any list in the table.
  const Case cases[] = {
      {"a plain purple block, whatever its hit points", EID::NORMAL, EColor::PURPLE, 7, "Particle_Vossel4"},
      {"a colourless plain block", EID::NORMAL, EColor::NONE, 0, "Particle_Vossel6"},
      {"the first row serves hp 0", EID::BOX, EColor::NONE, 0, "Wood"},
      {"and hp 1", EID::BOX, EColor::NONE, 1, "Chip"},
      {"hp 2 passes the first row over for the next that has three", EID::BOX, EColor::NONE, 2, "Crack"},
      {"hp 3: no row has four", EID::BOX, EColor::NONE, 3, ""},
      {"the colour entry of the block's colour", EID::BOX, EColor::RED, 0, "Red"},
      {"a colour without an entry", EID::GLASS_COLOR, EColor::BLUE, 0, ""},
      {"a kind without a row", EID::OAK, EColor::NONE, 0, ""},
      // A hit larger than what was left reads below zero: the block broke, so it shows the break.
      {"a hit past zero shows the break", EID::BOX, EColor::NONE, -1, "Wood"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps a burst shown by one case out of the next one's count.
    EffectScene scene(kBursts, Vossels());
    FillTable(*scene.particles);
    scene.particles->particleTransform = scene.world.FindObject("Effects");
    scene.particles->ShowParticle(c.id, c.color, c.hp, {1.f, 2.f, 0.f});
    const auto shown = EffectScene::ActiveChildren(*scene.world.FindObject("Effects"));
    if (*c.shown == '\0') {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    // Guards the shown[0] reads below. A failure here leaves the whole test, so later cases do not
    // run.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Name(), c.shown);
    EXPECT_EQ(shown[0]->transform().Position(), (V{1.f, 2.f, 0.f}));
  }
}

TEST(ParticleManager, APlainBlocksBreakIsAKeptCopyUsedAgainAndTheOthersGoWhenTheirTimeIsUp) {
  EffectScene scene(kBursts, Vossels());
  FillTable(*scene.particles);
  scene.particles->ShowParticle(EID::NORMAL, EColor::RED, 0, {});
  // Kept as a plain pointer because this copy goes back to the pool instead of being destroyed; it
  // is only compared later, never read through.
  engine::GameObject* first = scene.world.FindObject("Particle_Vossel0");
  scene.particles->ShowParticle(EID::BOX, EColor::NONE, 0, {});
  // A handle, since this object is expected to be destroyed: the handle then tests false, where a
  // plain pointer would dangle.
  engine::Handle<engine::GameObject> wood(scene.world.FindObject("Wood"));
  // The end is bracketed: both bursts are still there after 29 frames and gone after 31. Wood's
  // template sets no Timer, so the same window also pins the default one.
  scene.Frames(29);
  EXPECT_EQ(scene.CountActive("Particle_Vossel0"), 1);
  EXPECT_TRUE(wood);
  scene.Frames(2);  // 0.5 s
  EXPECT_EQ(scene.CountActive("Particle_Vossel0"), 0);
  EXPECT_EQ(scene.pool->PooledCount("Particle_Vossel0"), 1) << "kept for the next break";
  EXPECT_FALSE(wood) << "destroyed";
  scene.particles->ShowParticle(EID::NORMAL, EColor::RED, 0, {});
  EXPECT_EQ(scene.world.FindObject("Particle_Vossel0"), first) << "the kept copy again";
}

TEST(ParticleManager, TheTableComesFromTheSettingsAndABadRowIsLeftOut) {
  testing::TempAssets assets;
  // Row 0 is good and the other three break one thing each: an unknown id, an unknown colour and
  // an unknown key.
  assets.Write("settings/particles", R"({"scoreStarParticle": "Star", "particles": [
      {"name": "box", "id": "BOX", "colors": [{"color": "NONE", "templates": ["Wood", "Chip"]}]},
      {"name": "no such kind", "id": "BOXX", "colors": []},
      {"name": "bad colour", "id": "OAK", "colors": [{"color": "PINK", "templates": []}]},
      {"name": "misspelt", "id": "OAK", "colours": []}]})");
  EffectScene scene(kBursts);
  EXPECT_TRUE(scene.particles->LoadTable("settings/particles"));
  ASSERT_EQ(scene.particles->particles.size(), 1u);
  EXPECT_EQ(scene.particles->ParticleTemplateFor(EID::BOX, EColor::NONE, 1), "Chip");
  EXPECT_EQ(scene.particles->scoreStarParticle, "Star");
  EXPECT_EQ(scene.particles->hintParticle, "Particle_Hint") << "a single effect the file leaves out keeps its own";
  // The index in a message is the row's place in the file, not in the loaded table, which holds a
  // single row by now.
  EXPECT_TRUE(scene.log.Contains("settings/particles: particles[1].id: is no block kind; the entry is skipped"));
  EXPECT_TRUE(
      scene.log.Contains("settings/particles: particles[2].colors[0].color: is no colour; the entry is skipped"));
  EXPECT_TRUE(
      scene.log.Contains("settings/particles: particles[3].colours: is not a field here; the entry is skipped"));
  // A failed load also empties the table, so the row from the earlier load does not linger.
  EXPECT_FALSE(scene.particles->LoadTable("settings/none"));
  EXPECT_TRUE(scene.particles->particles.empty());
  EXPECT_TRUE(scene.log.Contains("settings/none: missing; only plain blocks show break effects"));
}

TEST(ParticleManager, AHintPieceStandsOnTheSideItFaces) {
  struct Case {
    EDirection side;
    V at;
    float turn;
  };
  // A piece moves 0.4 towards its side and turns to match, so UP takes (2, 3) to (2, 3.4) and LEFT
  // to (1.6, 3) with a quarter turn.
  const Case cases[] = {{EDirection::UP, {2.f, 3.4f, 0.f}, 0.f},
                        {EDirection::LEFT, {1.6f, 3.f, 0.f}, 90.f},
                        {EDirection::RIGHT, {2.4f, 3.f, 0.f}, -90.f},
                        {EDirection::DOWN, {2.f, 2.6f, 0.f}, 180.f},
                        {EDirection::UP_LEFT, {0.f, 0.f, 0.f}, 0.f}};  // made, left where the template puts it
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    EffectScene scene(kBursts);
    // The manager's own default is "Particle_Hint", which kBursts does not define, so the name is
    // pointed at a template that exists.
    scene.particles->hintParticle = "Hint";
    engine::GameObject* piece = scene.particles->CreateParticles({2.f, 3.f, 0.f}, c.side);
    ASSERT_NE(piece, nullptr);
    const V p = piece->transform().Position();
    EXPECT_NEAR(p.x, c.at.x, 1e-5f);
    EXPECT_NEAR(p.y, c.at.y, 1e-5f);
    // The angle is compared with its sign: RIGHT has to read -90, and 270 would fail although it
    // is the same turn.
    EXPECT_NEAR(piece->transform().EulerAngles().z, c.turn, 1e-4f);
    scene.particles->DestroyParticle(piece);
    scene.Frames(1);
    EXPECT_EQ(scene.CountActive("Hint"), 0);
  }
}

TEST(ParticleManager, TheSingleEffectsAreFreshCopiesWhereAsked) {
  EffectScene scene(kBursts);
  ParticleManager& particles = *scene.particles;
  // One template serves all three effects, so a single count covers the three calls; a count of 3
  // also shows that no call moved an earlier copy.
  particles.scoreStarParticle = particles.activeTimeBombIce = particles.activeTimeBombLava = "Star";
  particles.CreateStarPartice({1.f, 1.f, 0.f});
  particles.CreateActiveTimeIcePartice({2.f, 2.f, 0.f});
  particles.CreateActiveTimeLavaPartice({3.f, 3.f, 0.f});
  EXPECT_EQ(scene.CountActive("Star"), 3);
  particles.scoreStarParticle = "None_Such";
  particles.CreateStarPartice({});  // nothing, and nothing logged beyond the missing name
  EXPECT_EQ(scene.CountActive("Star"), 3);
}

TEST(ParticleUnits, TheGlowSortsItsSystemsFromTheOrderAndGoesWithClear) {
  engine::World world;
  engine::GameObject& block = world.CreateObject("Block");
  engine::GameObject& glow = world.CreateObject("Particle_ItemBack", &block.transform());
  auto& unit = glow.AddComponent<ItemParticleUnit>();
  for (const char* name : {"A", "B", "C"}) {
    unit.particles.emplace_back(&world.CreateObject(name, &glow.transform()).AddComponent<engine::ParticleSystem>());
  }
  // Each system gets the given order plus its index in the list, here 40, 41 and 42.
  unit.SetHighlight(true, 40);
  EXPECT_EQ(unit.particles[0]->sortingOrder, 40);
  EXPECT_EQ(unit.particles[2]->sortingOrder, 42);
  unit.SetHighlight(false, 40);
  EXPECT_EQ(unit.particles[1]->sortingOrder, 41) << "the flag makes no difference";
  // No frame runs between Clear and the check, so the glow has to leave its parent within the call
  // itself.
  unit.Clear();
  EXPECT_EQ(block.transform().ChildCount(), 0) << "off the block at once";
}

// A special's overlay goes 1000 orders up when lit and out of the board's mask; unlit it comes
// down once (not below 1000) and is clipped again.
TEST(DummyObject, ItsSpotlightRaisesTheOrderByAThousandAndLowersItOnce) {
  engine::World world;
  auto& renderer = world.CreateObject("RainbowDummy").AddComponent<engine::SpriteRenderer>();
  auto& dummy = renderer.gameObject().AddComponent<DummyObject>();
  dummy.renderer = &renderer;
  dummy.ChangeSortingOrder(917);
  dummy.SetHighlight(true);
  // Lighting is not idempotent: each call adds 1000, so 917 becomes 1917 and then 2917.
  dummy.SetHighlight(true);
  EXPECT_EQ(renderer.sortingOrder, 2917);
  EXPECT_EQ(renderer.maskInteraction, engine::SpriteMaskInteraction::None);
  // One unlit call takes off a single 1000, whatever number of lit calls came before, leaving
  // 1917.
  dummy.SetHighlight(false);
  EXPECT_EQ(renderer.sortingOrder, 1917);
  EXPECT_EQ(renderer.maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
  dummy.ChangeSortingOrder(917);
  dummy.SetHighlight(false);
  EXPECT_EQ(renderer.sortingOrder, 917) << "not above 1000: not lowered";
  // There is no expectation after this; the test passes if the call returns without touching a
  // renderer.
  dummy.renderer = nullptr;
  dummy.SetHighlight(true);  // without a renderer: nothing
}

}  // namespace
}  // namespace game
