/*
 * Checks how effect data text becomes object templates in a world, and what is logged when an
 * entry cannot be used. Text goes in by two routes: RegisterEffectText reads a string at once,
 * while RegisterEffectTemplates takes a folder under the resources root and leaves template
 * entries unread until a look-up needs them. The tests then instantiate templates and inspect the
 * components, or compare the template names and captured log lines. One test runs both routes on
 * the same text and expects the same ending. The resources root is shared by the whole process, so
 * tests that move it to a temporary folder must put it back.
 */
#include "effects/effect_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/anim_event_listener.h"
#include "effects/lightning_line.h"
#include "effects/particle_units.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "engine/temp_folder.h"

namespace game {
namespace {

// The "each" rows stamp out one template per row, filling the marks in braces from that row.
// Burst{c} therefore gives Burst0 (n 12, opaque red) and Burst1 (n 7, half-transparent green). The
// names tie the lists together: the burst's animator is the controller "Pop", and the line's
// material is "Bolt".
constexpr std::string_view kFile = R"({
  "materials": [{"name": "Bolt", "texture": "Effect_Lightning", "scale": [1, 0.167]}],
  "controllers": [{"name": "Pop", "parameters": {"Go": "trigger"},
    "states": [{"name": "Idle", "loop": true},
               {"name": "Out", "length": 0.5, "events": [[0.25, "Play", 63]], "behaviours": ["EventAnim"],
                "tracks": [{"path": "Ring", "property": "LocalScale", "curve": [[0, 1], [0.5, 3]]}]}],
    "transitions": [{"from": "Idle", "to": "Out", "trigger": "Go"}]}],
  "templates": [
    {"name": "Burst{c}", "each": [{"c": "0", "n": 12, "color": "#ff0000"}, {"c": "1", "n": 7, "color": "#00ff0080"}],
     "position": [0.5, -0.25], "rotation": 45, "scale": 2, "animator": "Pop",
     "components": {"ParticleUnit": {"Timer": 0.7, "reuse": true}, "AnimEventListener": {}},
     "particles": {"bursts": [[0, "{n}"]], "lifetime": 0.4, "color": "{color}", "space": "world", "order": 2200},
     "children": [{"name": "Ring", "sprite": {"name": "Effect_Ring", "order": 2210, "mask": "inside", "color": "{color}"}},
                  {"name": "Score", "active": false, "text": {"text": "50", "fontSize": 40, "anchor": "LowerCenter"}}]},
    {"name": "Line", "line": {"startWidth": 0.3, "endWidth": 0.1, "material": "Bolt",
                              "widthCurve": [[0, 0.5], [1, 1]], "gradient": {"colors": [["#ff0000", 0], ["#0000ff", 1]]}},
     "components": {"LightningLine": {"moveTime": 0.3, "rainbowParticle": "Burst0", "childLine": "Core"}},
     "children": [{"name": "Core", "line": {}}]}
  ]})";

TEST(EffectTemplates, AFileDescribesObjectsTheirPartsAnimationsAndComponents) {
  engine::LogCapture log;
  engine::World world;
  // Templates are what is counted: Burst0, Burst1 and Line make 3. The material and the controller
  // are read too but add nothing to the result.
  EXPECT_EQ(RegisterEffectText(world, "effects/test", kFile), 3);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list here.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

  engine::GameObject* burst = world.Instantiate("Burst1");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().LocalPosition(), (engine::Vector3{0.5f, -0.25f, 0.f}));
  EXPECT_EQ(burst->transform().LocalEulerAngles().z, 45.f);
  // A single number scales x and y and leaves z at 1.
  EXPECT_EQ(burst->transform().LocalScale(), (engine::Vector3{2.f, 2.f, 1.f}));
  const auto* particles = burst->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  ASSERT_EQ(particles->bursts.size(), 1u);
  EXPECT_EQ(particles->bursts[0].count, 7) << "a text that is one mark takes the number itself";
  EXPECT_FALSE(particles->looping) << "an effect's burst plays once unless it says so";
  EXPECT_EQ(particles->simulationSpace, engine::ParticleSimulationSpace::World);
  // The last two hex digits are the alpha: 80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(particles->startColor.a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(burst->GetComponent<ParticleUnit>()->Timer, 0.7f);
  EXPECT_TRUE(burst->GetComponent<ParticleUnit>()->reuse);
  ASSERT_NE(burst->GetComponent<AnimEventListener>(), nullptr);
  const auto* ring = burst->transform().Find("Ring")->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(ring->sprite->name, "Effect_Ring") << "a sprite the library lacks keeps its name for the drawer";
  EXPECT_EQ(ring->sortingOrder, 2210);
  EXPECT_EQ(ring->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
  // The mark is filled inside children as well: the row's #00ff0080 has ff for green, which is 1.
  EXPECT_EQ(ring->color.g, 1.f);
  engine::GameObject& score = burst->transform().Find("Score")->gameObject();
  EXPECT_FALSE(score.ActiveSelf());
  EXPECT_EQ(score.GetComponent<engine::TextMesh>()->anchor, engine::TextAnchor::LowerCenter);

  // The animation: a trigger, a track on a child, an event at its time, a behaviour at its end.
  auto* animator = burst->GetComponent<engine::Animator>();
  // The trigger only arms the transition from Idle to Out; it takes a frame of the world for the
  // animator to act on it.
  animator->SetTrigger("Go");
  world.RunFrames(1, 0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "Out");
  // Two frames are needed. The first takes the transition and leaves Out at its start, the second
  // moves Out on to 0.25 s. The curve runs from 1 at 0 s to 3 at 0.5 s, so halfway the ring's
  // scale is 2, although 0.5 s have passed in the world.
  world.RunFrames(1, 0.25f);
  EXPECT_NEAR(burst->transform().Find("Ring")->LocalScale().x, 2.f, 1e-5f);

  engine::GameObject* line = world.Instantiate("Line");
  const auto* main = line->GetComponent<engine::LineRenderer>();
  // The data gives no points, and the line still comes with two.
  EXPECT_EQ(main->PositionCount(), 2);
  // Compares pointers: the line must use the very material held by this world's library, not a
  // copy with equal values.
  EXPECT_EQ(main->material, engine::MaterialLibrary::Of(world).FindOrNull("Bolt"));
  EXPECT_NEAR(main->material->mainTextureScale.y, 0.167f, 1e-6f);
  // The curve multiplies the start width: 0.3 * 0.5 = 0.15 at the beginning of the line.
  EXPECT_NEAR(main->WidthAt(0.f), 0.15f, 1e-6f);
  EXPECT_EQ(main->ColorAt(1.f).b, 1.f);
  const auto* lightning = line->GetComponent<LightningLine>();
  EXPECT_EQ(lightning->moveTime, 0.3f);
  EXPECT_EQ(lightning->rainbowParticle, "Burst0");
  // No field of the data names this renderer; the component is bound to the line on its own
  // object. The child's renderer below is found through "childLine": "Core".
  EXPECT_EQ(lightning->mLineRenderer.Get(), main);
  EXPECT_EQ(lightning->mLineRenderer_Child.Get(),
            line->transform().Find("Core")->gameObject().GetComponent<engine::LineRenderer>());
}

// Each problem names its file and entry, and only that entry is left out.
TEST(EffectTemplates, AnEntryThatCannotBeUsedIsNamedAndLeftOut) {
  // The logged text is matched as a part of a line, so it may stop before the line's end.
  struct Case {
    const char* name;
    const char* file;
    const char* logged;
  };
  // The logged path leads to the faulty value, with list positions counted from 0. For the curve
  // [[0.5, 1], [0.2, 0]] it is the second key that steps back in time, so curve[1] is named.
  const Case cases[] = {
      {"an unknown component", R"({"templates": [{"name": "A", "components": {"Sparkle": {}}}]})",
       "templates[0].components.Sparkle: is no effect component; the entry is skipped"},
      {"a misspelt field", R"({"templates": [{"name": "A", "sprite": {"colour": "#ffffff"}}]})",
       "templates[0].sprite.colour: is not a field here; the entry is skipped"},
      {"a bad colour", R"({"templates": [{"name": "A", "sprite": {"color": "red"}}]})",
       "templates[0].sprite.color: is \"red\", expected a colour \"#rrggbb\" or \"#rrggbbaa\"; the entry is skipped"},
      {"a number out of its range", R"({"templates": [{"name": "A", "particles": {"lifetime": 1e9}}]})",
       "templates[0].particles.lifetime: is 1000000000.0, expected a number from 0.000000 to 60.000000"},
      {"keys out of order", R"({"controllers": [{"name": "C", "states": [{"name": "S", "tracks": [
          {"property": "Alpha", "curve": [[0.5, 1], [0.2, 0]]}]}]}]})",
       "controllers[0].states[0].tracks[0].curve[1]: does not come after the key before; the entry is skipped"},
      {"a transition to no state", R"({"controllers": [{"name": "C", "parameters": {"Go": "trigger"},
          "states": [{"name": "S"}], "transitions": [{"from": "S", "to": "T", "trigger": "Go"}]}]})",
       "controllers[0].transitions[0].to: names no state of the controller; the entry is skipped"},
      {"a condition on no parameter", R"({"controllers": [{"name": "C", "states": [{"name": "S"}, {"name": "T"}],
          "transitions": [{"from": "S", "to": "T", "trigger": "Go"}]}]})",
       "controllers[0].transitions[0].trigger: names no parameter of the controller; the entry is skipped"},
      {"a transition taken every step", R"({"controllers": [{"name": "C", "states": [{"name": "S"}, {"name": "T"}],
          "transitions": [{"from": "S", "to": "T"}]}]})",
       "controllers[0].transitions[0].to: has neither a condition nor an exit time"},
      {"an unknown behaviour", R"({"controllers": [{"name": "C", "states": [{"name": "S", "behaviours": ["Fade"]}]}]})",
       "controllers[0].states[0].behaviours[0]: is no state behaviour; the entry is skipped"},
      {"a template the game builds", R"({"templates": [{"name": "GameTile"}]})",
       "templates[0].name: \"GameTile\" is a template the game builds; the entry is skipped"},
      {"a bad replacement list", R"({"templates": [{"name": "A{c}", "each": [3]}]})",
       "templates[0].each[0]: is not an object of replacements; the entry is skipped"},
      {"a list that is no list", R"({"templates": {"name": "A"}})",
       "effects/test: templates is not an array; it is ignored"},
      {"an unknown list", R"({"template": []})", "effects/test: template is not a list of effect data; it is ignored"},
      {"no JSON", R"({"templates": [)", "effects/test: not valid JSON; its effects are not made"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    engine::World world;
    // Must come before the effect text is read: the case of a template the game builds needs the
    // name to be taken already.
    world.RegisterTemplate("GameTile", [](engine::GameObject&) {});
    // For the files that hold just controllers 0 is expected in any event, since templates are
    // what is counted; there the log line is the check that tells.
    EXPECT_EQ(RegisterEffectText(world, "effects/test", c.file), 0);
    // This message is built on failure, when the log may well be empty, so front() is guarded.
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? std::string("nothing logged") : log.Lines().front());
    // Keeps one mistake from setting off a run of follow-up lines.
    EXPECT_LE(log.Lines().size(), 2u);
  }
}

// A damaged file may nest without end: such an entry is refused before anything walks or copies
// it level by level down the stack.
TEST(EffectTemplates, EntriesNestedWithoutEndAreRefusedRatherThanWalkedDown) {
  // Each round leaves an object and its list open, and closeChildren gathers the matching ends.
  // 200 levels are well past the limit of 32 that the log line names.
  std::string children, closeChildren;
  for (int i = 0; i < 200; ++i) {
    children += R"(, "children": [{"name": "C")";
    closeChildren += "}]";
  }
  // Deep enough that code calling itself once per level would risk running out of stack, so a
  // crash here means something walked the value before its depth was checked.
  const std::string arrays = std::string(100000, '[') + std::string(100000, ']');
  // The three cases put the depth in different places: child objects, a plain field, and a field
  // handed to a component. The fields start with a comma because they are joined on after the name
  // "Deep".
  const struct {
    const char* name;
    std::string fields;
  } cases[] = {
      {"children in children", children + closeChildren},
      {"arrays in arrays", R"(, "position": )" + arrays},
      {"arrays in a component's field", R"(, "components": {"ParticleUnit": {"Timer": )" + arrays + "}}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    engine::World world;
    EXPECT_EQ(RegisterEffectText(world, "effects/test", R"({"templates": [{"name": "Deep")" + c.fields + "}]}"), 0);
    EXPECT_TRUE(log.Contains("nested deeper than 32"));
  }
}

// The game's folder of effects puts off reading a template entry until one of its objects is
// asked for. However the look-ups come, the world ends with the templates and the log lines of
// reading every entry at once: first names win, a bad entry is named and left out, a template
// built before refuses the entry, one the game registers after the effects keeps its own.
TEST(EffectTemplates, AnEntryReadWhenFirstAskedForEndsAsIfReadAtOnce) {
  struct Case {
    const char* name;
    const char* templates;
  };
  // Several cases make the order of look-ups matter. In the one with X{c}, the first entry would
  // claim X0 and X1 but is bad, so X1 falls to the second entry; a look-up of X1 must settle the
  // first entry before it can answer.
  const Case cases[] = {
      {"good entries", R"([{"name": "A{c}", "each": [{"c": "0"}, {"c": "1"}], "sprite": {}}, {"name": "B"}])"},
      {"a bad entry among good ones",
       R"([{"name": "A"}, {"name": "B", "components": {"Sparkle": {}}}, {"name": "C"}])"},
      {"a name again, the first entry bad before it",
       R"([{"name": "X{c}", "each": [{"c": "0"}, {"c": "1"}], "sprite": {"order": "{c}"}, "line": {"endWidth": -1}},
           {"name": "X1", "sprite": {}}, {"name": "Y"}])"},
      {"a name again, both good",
       R"([{"name": "A"}, {"name": "B"}, {"name": "C{c}", "each": [{"c": ""}, {"c": "A"}]}])"},
      {"a name twice in one entry", R"([{"name": "A{c}", "each": [{"c": "0"}, {"c": "1"}, {"c": "0"}, {"c": "2"}]}])"},
      {"a template built before", R"([{"name": "{n}", "each": [{"n": "Q"}, {"n": "GameTile"}, {"n": "R"}]}])"},
      {"a template the game registers after",
       R"([{"name": "{n}", "each": [{"n": "Q"}, {"n": "Popup"}, {"n": "R"}]}, {"name": "S"}])"},
      {"names that are no plain texts",
       R"([{"name": "N{c}", "each": [3]}, {"name": 7}, {"name": "{n}", "each": [{"n": 2}]},
           {"name": "Ok"}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempFolder folder;
    const std::string text = std::string(R"({"templates": )") + c.templates + "}";
    folder.Write("effects/test.json", text);
    // The root outlives the test, so the old value is kept and set again at the end of each case.
    const std::filesystem::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(folder.Path());
    struct Ending {
      std::vector<std::string> names, lines;
      // Stays -1 if Popup cannot be made, which sets that apart from a Popup without children.
      int popupChildren = -1;
    };
    const auto end = [](engine::World& world, engine::LogCapture& log) {
      Ending ending;
      // The names are fetched before the log is copied, and that order matters: when no names were
      // asked for beforehand, listing them is what brings out the problems of entries still
      // unread.
      ending.names = world.TemplateNames();
      ending.lines = log.Lines();
      // Look-up order decides the order of logging, so lines are compared sorted. Repeats are
      // kept, so a problem logged twice would still show.
      std::sort(ending.lines.begin(), ending.lines.end());
      if (engine::GameObject* popup = world.Instantiate("Popup"))
        ending.popupChildren = popup->transform().ChildCount();
      return ending;
    };
    // The child marks whose template won: this one gives Popup one child, the effect entry of that
    // name gives it none.
    const auto popup = [](engine::GameObject& obj) { obj.world().CreateObject("Frame", &obj.transform()); };

    Ending atOnce;
    {
      engine::LogCapture log;
      engine::World world;
      world.RegisterTemplate("GameTile", [](engine::GameObject&) {});
      // The reference run. GameTile is registered before the effects and Popup after them, and the
      // put-off run below keeps the same order, because the outcome depends on it.
      RegisterEffectText(world, "effects/test", text);
      world.RegisterTemplate("Popup", popup);
      atOnce = end(world, log);
    }
    // Asked for backwards, and for names no entry made.
    for (bool askFirst : {false, true}) {
      engine::LogCapture log;
      engine::World world;
      world.RegisterTemplate("GameTile", [](engine::GameObject&) {});
      RegisterEffectTemplates(world, "effects");
      world.RegisterTemplate("Popup", popup);
      if (askFirst) {
        // Going backwards asks for later names first, so an entry may be wanted before the ones
        // ahead of it have been read.
        for (auto name = atOnce.names.rbegin(); name != atOnce.names.rend(); ++name) world.HasTemplate(*name);
        // Some of these belong to a refused entry in one of the cases, such as X0 or the B with an
        // unknown component. Asking for them must neither make a template nor log the problem
        // again.
        for (const char* unknown : {"B", "X0", "N3", "A2"}) world.HasTemplate(unknown);
      }
      const Ending ending = end(world, log);
      EXPECT_EQ(ending.names, atOnce.names);
      EXPECT_EQ(ending.lines, atOnce.lines);
      EXPECT_EQ(ending.popupChildren, 1) << "the game's own template is kept";
    }
    // Reached even after a failed check, since EXPECT carries on. An ASSERT in this loop would
    // return early and leave the root on the temporary folder for later tests.
    engine::Resources::SetRoot(previous);
  }
}

// A put-off entry costs nothing until asked for; its problem is then logged in the same words,
// and the object is not made.
TEST(EffectTemplates, AProblemOfAPutOffEntryIsLoggedWhenItIsFirstAskedFor) {
  engine::testing::TempFolder folder;
  folder.Write("effects/test.json",
               R"({"templates": [{"name": "Good"}, {"name": "Bad", "sprite": {"colour": "#fff"}}]})");
  const std::filesystem::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(folder.Path());
  engine::LogCapture log;
  engine::World world;
  // Counts both entries, the bad one included, because neither has been examined yet;
  // RegisterEffectText would count just the usable one.
  EXPECT_EQ(RegisterEffectTemplates(world, "effects"), 2);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_NE(world.Instantiate("Good"), nullptr);
  // Making Good must not cause the entry after it to be read, so the log is still empty.
  EXPECT_TRUE(log.Lines().empty());
  // Leaves two lines: the fault in the data, then the world's own report that it has no such
  // template.
  EXPECT_EQ(world.Instantiate("Bad"), nullptr);
  EXPECT_TRUE(log.Contains("effects/test: templates[1].sprite.colour: is not a field here; the entry is skipped"));
  EXPECT_TRUE(log.Contains("no object template named 'Bad'"));
  // The refusal lasts: once read and found bad, the name no longer counts as a template.
  EXPECT_FALSE(world.HasTemplate("Bad"));
  engine::Resources::SetRoot(previous);
}

}  // namespace
}  // namespace game
