// The in-stage tutorial: chapters read from the tutorial tables, the cover and the cells lifted
// above it, the hand and the text, the moves and touches that end chapters, the gate that lets
// only the chapter's move through, stages whose tutorial cannot be read, and the automatic
// player going through the first stage's chapters.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input/box_collider_2d.h"
#include "engine/input/test_pointer.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/tutorial_data.h"
#include "screens/tutorial_panel.h"
#include "turn/auto_play.h"
#include "turn/turn_world.h"
#include "turn/tutorial_controller.h"

namespace game::testing {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;
// The codes a record's `condition` holds. 1 decodes to ETutorialCondition::SWAP, a chapter that
// ends with a move on the board; a chapter with code 2 ends with a touch.
constexpr int kTouch = 2;
constexpr int kSwap = 1;

// The fields of a chapter record that the tests vary. The defaults make a chapter that waits for a
// touch, darkens the board, lifts no cell, shows no hand and keeps the text box up, so `{}` stands
// for a plain touch chapter.
struct Chapter {
  int condition = kTouch;
  // Cells are written as 100 * x + y: 304 is (3, 4) and 808 is (8, 8). `swapPosition` uses the
  // same form.
  std::vector<int> highlight{};
  int swapPosition = 0;
  // 8 decodes to EDirection::NONE, so a SWAP chapter with this default asks for a tap on its
  // group. 2 decodes to RIGHT and makes it a swipe.
  int swapDirection = 8;
  bool hand = false;
  bool dark = true;
  bool textDown = false;
};

// The tables of a stage 1 whose tutorial has these chapters.
Files TutorialFiles(const std::vector<Chapter>& chapters) {
  nlohmann::json list = nlohmann::json::array();
  for (const Chapter& c : chapters) {
    list.push_back({{"condition", c.condition},
                    {"explanation", "TUTO_TEST"},
                    {"isDarkBackground", c.dark},
                    {"isShowCharacter", true},
                    {"isShowHand", c.hand},
                    {"highlightPosition", c.highlight},
                    {"swapDirection", c.swapDirection},
                    {"swapPosition", c.swapPosition},
                    {"charPosition", 190250},
                    {"charAnimTrigger", "Talk"},
                    {"isTextboxDown", c.textDown}});
  }
  return {{"PracticeTutorialData", R"({"tutoDatas": [{"id": 1, "stage": 1}]})"},
          {"PTutoData/TUTO0001", nlohmann::json{{"pracTutoDatas", list}}.dump()}};
}

// Oranges in row 4 from (3, 4) on, `width` of them: the group a SWAP chapter asks for.
StageMapData GroupStage(int width = 3) {
  std::vector<std::pair<int, int>> cells;
  for (int x = 3; x < 3 + width; ++x) cells.emplace_back(x % 9, 4);
  std::vector<std::string> rows = QuietPattern();
  for (auto [x, y] : cells) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'O';
  return PlainStage(rows, 20);
}

// A TurnWorld whose stage has the given chapters, with shortcuts to its tutorial and panel. Both
// pointers refer to objects inside `w`, so they must not be used after it is gone.
struct TutorialWorld {
  explicit TutorialWorld(const std::vector<Chapter>& chapters, const StageMapData& stage = GroupStage())
      : w(stage, 11, TutorialFiles(chapters)) {
    tutorial = w.stageRules->Tutorial();
    // Stays null when there is no tutorial or its view is of another type, so tests that use the
    // panel assert it first.
    panel = tutorial ? dynamic_cast<TutorialPanel*>(tutorial->view.Get()) : nullptr;
  }
  bool Active() const { return w.stageRules->IsTutorialActive(); }
  // The cell must hold a plain block, since the result of Plain is used unchecked; call it on a
  // settled board.
  int Order(int x, int y) const { return w.Plain(x, y)->Renderer()->sortingOrder; }
  // A handle whose object is gone counts as hidden.
  bool Shown(const engine::Handle<engine::GameObject>& part) const { return part && part->ActiveInHierarchy(); }
  bool Shown(const engine::GameObject& part) const { return part.ActiveInHierarchy(); }
  // A move taken: its pops, drops and the next wait.
  int StepThroughTheMove() {
    if (w.StepUntil([&] { return !w.IsWaiting(); }, 60) < 0) return -1;
    return w.StepUntilWaiting();
  }
  TurnWorld w;
  TutorialController* tutorial = nullptr;
  TutorialPanel* panel = nullptr;
};

TEST(TutorialChapter, IsDecodedFromItsRecord) {
  PracticeTutorialData record;
  record.condition = kSwap;
  // The hundreds give the column and the rest the row. 1 is 001, hence (0, 1), and 812 gives row
  // 12, so rows past the first nine can be named too.
  record.highlightPosition = {304, 1, 812};
  record.swapDirection = 2;
  record.swapPosition = 305;
  // The position splits at the thousands: 120340 is x 120 and y 340.
  record.charPosition = 120340;
  const TutorialChapter chapter = TutorialChapter::Init(record);
  EXPECT_EQ(chapter.condition, ETutorialCondition::SWAP);
  EXPECT_EQ(chapter.highlightPosition, (std::vector<CellPosition>{{3, 4}, {0, 1}, {8, 12}}));
  EXPECT_EQ(chapter.swapDirection, EDirection::RIGHT);
  EXPECT_EQ(chapter.swapPosition, (CellPosition{3, 5}));
  EXPECT_EQ(chapter.charPosition, (engine::Vector2{120.f, 340.f}));
  record.charPosition = -200150;  // both halves take the sign
  record.swapDirection = 8;
  EXPECT_EQ(TutorialChapter::Init(record).charPosition, (engine::Vector2{-200.f, -150.f}));
  EXPECT_EQ(TutorialChapter::Init(record).swapDirection, EDirection::NONE);
}

TEST(Tutorial, ItsChaptersComeFromTheStagesTutorialTable) {
  TutorialWorld t({{.condition = kTouch}, {.condition = kSwap, .highlight = {304}, .swapPosition = 404}});
  ASSERT_NE(t.tutorial, nullptr);
  ASSERT_GE(t.w.StepUntilWaiting(), 0);
  ASSERT_EQ(t.tutorial->Chapters().size(), 2u);
  EXPECT_EQ(t.tutorial->Chapters()[1].condition, ETutorialCondition::SWAP);
  EXPECT_EQ(t.tutorial->Chapters()[1].swapPosition, (CellPosition{4, 4}));
  EXPECT_TRUE(t.Active());
  EXPECT_TRUE(t.w.stageRules->TutorialCheck());
}

TEST(Tutorial, TheTextBoxStandsUpOrDownAsTheChapterAsks) {
  {
    // A controller on its own object, outside the play scene, shows the built-in positions. The
    // stage below is compared with its controller's own fields, not with these numbers. The braces
    // end this world before the stage's is made.
    engine::World world;
    const TutorialController& bare = world.CreateObject("Tutorial").AddComponent<TutorialController>();
    EXPECT_EQ(bare.TextBoxYTopPosition, (engine::Vector2{0.f, 225.f}));
    EXPECT_EQ(bare.TextBoxYDownPosition, (engine::Vector2{0.f, -300.f}));
  }
  TutorialWorld t({{}, {.textDown = true}});
  ASSERT_NE(t.panel, nullptr);
  ASSERT_GE(t.w.StepUntilWaiting(), 0);
  EXPECT_EQ(t.panel->textboxRectTransform->AnchoredPosition(), t.tutorial->TextBoxYTopPosition);
  // The touch ends the first chapter and the next one moves the box within this call, so no frame
  // is stepped before the check.
  t.w.stageRules->TutorialBackgroundTouch();
  EXPECT_EQ(t.panel->textboxRectTransform->AnchoredPosition(), t.tutorial->TextBoxYDownPosition);
  // Were the two positions equal, both checks above would pass with a box that does not move.
  EXPECT_NE(t.tutorial->TextBoxYTopPosition, t.tutorial->TextBoxYDownPosition);
}

TEST(Tutorial, TheNextChapterHintShowsUnlessThereIsExactlyOneChapter) {
  for (std::size_t count : {1u, 2u, 3u}) {
    SCOPED_TRACE(count);
    // Parentheses are needed here: they ask for `count` copies of the default chapter, where
    // braces would list the elements.
    TutorialWorld t(std::vector<Chapter>(count, Chapter{}));
    ASSERT_NE(t.panel, nullptr);
    ASSERT_GE(t.w.StepUntilWaiting(), 0);
    EXPECT_EQ(t.Shown(t.panel->nextTextObject), count != 1);
  }
}

TEST(Tutorial, AChapterDarkensTheBoardAndLiftsItsCellsAboveTheCover) {
  // The three lit cells are the stage's orange group, and 404 is its middle cell, where the hand
  // has to point.
  TutorialWorld t({{.condition = kSwap, .highlight = {304, 404, 504}, .swapPosition = 404, .hand = true}, {}});
  ASSERT_GE(t.w.StepUntilWaiting(), 0);
  ASSERT_TRUE(t.Active());
  const engine::SpriteRenderer* cover = t.tutorial->darkBackground.Get();
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->gameObject().ActiveInHierarchy());
  for (int x : {3, 4, 5}) {
    // The last argument of LayerOrder picks the lifted layer. The row still counts, so the
    // expected order is computed for row 4 and not written as a number.
    EXPECT_EQ(t.Order(x, 4), GameBlock::LayerOrder(EDepth::NORMAL, 4, true));
    EXPECT_EQ(t.w.Plain(x, 4)->Renderer()->maskInteraction, engine::SpriteMaskInteraction::None);
    EXPECT_GT(t.Order(x, 4), cover->sortingOrder);
  }
  // Unlit cells beside the group, above it and in the far corner: lifting must not spill over to
  // neighbours or to the rest of the row.
  for (auto [x, y] : {std::pair{2, 4}, {4, 3}, {8, 8}}) {
    EXPECT_EQ(t.Order(x, y), GameBlock::LayerOrder(EDepth::NORMAL, y, false));
    EXPECT_LT(t.Order(x, y), cover->sortingOrder);
  }
  ASSERT_NE(t.panel, nullptr);
  EXPECT_TRUE(t.Shown(t.panel->textboxRectTransform->gameObject()));
  EXPECT_TRUE(t.Shown(t.panel->skipButton));
  ASSERT_TRUE(t.Shown(t.panel->handRectTransform->gameObject()));
  EXPECT_EQ(t.panel->handRectTransform->AnchoredPosition(), t.panel->HandPositionFor(t.w.Cell(4, 4).GetPosition()));
  // These parts of the screen are hidden while the tutorial runs; its end brings them back, as
  // TheBackKeyEndsItAndEveryPieceComesDown checks.
  for (const auto& hidden : t.panel->disableObjects) EXPECT_FALSE(t.Shown(hidden));
}

TEST(Tutorial, OnlyATapOnTheChaptersGroupIsTakenAndTheMoveEndsTheChapter) {
  TutorialWorld t({{.condition = kSwap, .highlight = {304, 404, 504}, .swapPosition = 404}, {}});
  ASSERT_GE(t.w.StepUntilWaiting(), 0);
  // The wait's report as the stage has just been built does not count.
  EXPECT_EQ(t.tutorial->ChapterNumber(), 0);
  ASSERT_TRUE(t.w.Tap(0, 0));  // outside the group
  t.w.StepFrames(10);
  EXPECT_TRUE(t.w.IsWaiting());
  EXPECT_EQ(t.w.stageRules->PreMoveCount, 20);
  ASSERT_TRUE(t.w.Tap(3, 4));  // in the group, though not the chapter's own cell
  ASSERT_GE(t.StepThroughTheMove(), 0);
  EXPECT_EQ(t.w.stageRules->PreMoveCount, 19);
  EXPECT_EQ(t.tutorial->ChapterNumber(), 1);
  // The second chapter lights no cell, so every block, refilled ones included, must be below 1000,
  // the mark these tests use to tell lifted blocks from the others.
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) EXPECT_LT(t.Order(x, y), 1000) << x << ", " << y;
  }
}

TEST(Tutorial, TwoTouchesWithinHalfASecondEndOneChapter) {
  TutorialWorld t({{}, {}, {}});
  ASSERT_GE(t.w.StepUntilWaiting(), 0);
  t.w.stageRules->TutorialBackgroundTouch();
  EXPECT_EQ(t.tutorial->ChapterNumber(), 1);
  t.w.StepFrames(18);  // 0.3 s
  t.w.stageRules->TutorialBackgroundTouch();
  EXPECT_EQ(t.tutorial->ChapterNumber(), 1);
  t.w.StepFrames(12);  // 0.5 s since the first
  // The touch refused at 0.3 s does not restart the half second. If it did, this one would come
  // just 12 frames (0.2 s) after it and be refused as well.
  t.w.stageRules->TutorialBackgroundTouch();
  EXPECT_EQ(t.tutorial->ChapterNumber(), 2);
}

TEST(Tutorial, TheTouchAreaBesideTheBoardAnswersOnlyATouchChapter) {
  TutorialWorld t({{}, {.condition = kSwap, .highlight = {304}, .swapPosition = 404}});
  ASSERT_GE(t.w.StepUntilWaiting(), 0);
  // The touch area is read one frame after the wait begins, and again one frame after the chapter
  // changes below.
  t.w.StepFrames(1);
  const engine::BoxCollider2D& area = *t.tutorial->tutorialBackGroundBox2D;
  EXPECT_TRUE(area.Enabled());
  // Two cells below the board, where the hidden boosters stand: no block there, only the touch area.
  const engine::Vector3 edge = t.w.Cell(4, 8).GetPosition();
  // The difference of two neighbouring cells is one step down the board, so this point lies two
  // steps under the bottom row whatever the cell size.
  const engine::Vector3 beside = edge + (edge - t.w.Cell(4, 7).GetPosition()) * 2.f;
  ASSERT_TRUE(engine::TestPointer::Tap(t.w.world, beside.xy()));
  EXPECT_EQ(t.tutorial->ChapterNumber(), 1);
  t.w.StepFrames(1);
  // The second chapter waits for a move, so touches beside the board must no longer reach the
  // tutorial.
  EXPECT_FALSE(area.Enabled());
}

TEST(Tutorial, AfterATapOfFiveTheNextChapterPointsAtTheTappedCellAndLetsItDownAfterwards) {
  TutorialWorld t({{.condition = kSwap, .highlight = {304, 404, 504, 604, 704}, .swapPosition = 404},
                   {.condition = kTouch, .highlight = {808}, .swapPosition = 808, .hand = true},
                   {}},
                  GroupStage(5));
  ASSERT_GE(t.w.StepUntilWaiting(), 0);
  // Column 6 is in the group but is neither the first chapter's cell (4, 4) nor the second's (8,
  // 8), so the checks below can tell which of the three the tutorial follows.
  ASSERT_TRUE(t.w.Tap(6, 4));
  ASSERT_GE(t.StepThroughTheMove(), 0);
  ASSERT_EQ(t.tutorial->ChapterNumber(), 1);
  // Five blocks leave a rocket on the tapped cell. The cells under row 4 are untouched, so it does
  // not fall and is still at (6, 4) when the board rests.
  GameBlock* special = t.w.Plain(6, 4);
  ASSERT_TRUE(special->ID() == EID::HORIZONTAL || special->ID() == EID::VERTICAL);
  // The record says 808, yet both the hand's cell and the lit cells are replaced by the tapped
  // one; (8, 8) stays down.
  EXPECT_EQ(t.tutorial->SwapPosition(), (CellPosition{6, 4}));
  EXPECT_EQ(t.tutorial->LitCells(), (std::vector<CellPosition>{{6, 4}}));
  EXPECT_GT(special->Renderer()->sortingOrder, 1000);
  EXPECT_LT(t.Order(8, 8), 1000);
  const engine::Vector2 atSpecial = t.panel->HandPositionFor(t.w.Cell(6, 4).GetPosition());
  EXPECT_EQ(t.panel->handRectTransform->AnchoredPosition(), atSpecial);
  // A popup hides the hand and shows it again, on the same cell.
  t.w.stageRules->SetHandStatusExternal(false);
  EXPECT_FALSE(t.Shown(t.panel->handRectTransform->gameObject()));
  t.w.stageRules->SetHandStatusExternal(true);
  EXPECT_EQ(t.panel->handRectTransform->AnchoredPosition(), atSpecial);

  t.w.StepFrames(30);  // every report taken waits half a second for the next touch
  t.w.stageRules->TutorialBackgroundTouch();
  EXPECT_EQ(t.tutorial->ChapterNumber(), 2);
  // The pointer is still good here: no move was made since it was read, so the block has not left
  // the board.
  EXPECT_LT(special->Renderer()->sortingOrder, 1000);
}

TEST(Tutorial, ASwipeIsTakenOnlyFromTheChaptersCellTowardItsDirection) {
  // 404 with direction 2 asks for a swipe from (4, 4) to (5, 4).
  TutorialWorld t({{.condition = kSwap, .highlight = {404, 504}, .swapPosition = 404, .swapDirection = 2}, {}});
  ASSERT_GE(t.w.StepUntilWaiting(), 0);
  const StageManager& stage = *t.w.stageRules;
  EXPECT_TRUE(stage.IsSwapAbleInTuto(4, 4, EDirection::RIGHT));
  EXPECT_FALSE(stage.IsSwapAbleInTuto(4, 4, EDirection::LEFT));
  EXPECT_FALSE(stage.IsSwapAbleInTuto(3, 4, EDirection::RIGHT));
  // The drag itself succeeds as input, as the assertion shows, but it starts on the wrong cell, so
  // the registry must hold no swap. The second drag has the same direction and differs in its
  // start cell alone.
  ASSERT_TRUE(t.w.Drag(3, 4, EDirection::RIGHT));
  EXPECT_FALSE(t.w.registry->IsSwapHeld());
  ASSERT_TRUE(t.w.Drag(4, 4, EDirection::RIGHT));
  EXPECT_TRUE(t.w.registry->IsSwapHeld());
}

TEST(Tutorial, AStageWhoseChaptersCannotBeReadPlaysWithoutThem) {
  struct Case {
    const char* name;
    Files files;
  };
  // Both index rows send stage 1 to id 9. In the first case no TUTO0009 is written; in the second
  // it exists but its list is empty. Either way the stage must load, log the problem and play on.
  const Case cases[] = {
      {"a missing chapter file", {{"PracticeTutorialData", R"({"tutoDatas": [{"id": 9, "stage": 1}]})"}}},
      {"a file without chapters",
       {{"PracticeTutorialData", R"({"tutoDatas": [{"id": 9, "stage": 1}]})"},
        {"PTutoData/TUTO0009", R"({"pracTutoDatas": []})"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurnWorld w(GroupStage(), 11, c.files);
    ASSERT_GE(w.StepUntilWaiting(), 0);
    EXPECT_TRUE(w.quiet.Contains("plays without its tutorial"));
    StageManager& stage = *w.stageRules;
    EXPECT_FALSE(stage.TutorialCheck());
    EXPECT_FALSE(stage.IsTutorialActive());
    stage.Tutorial()->Enter();  // no chapter to show: nothing breaks
    EXPECT_FALSE(stage.IsTutorialActive());
    // With no chapter to hold input back, a tap on the orange group costs a move at once: 20
    // becomes 19.
    ASSERT_TRUE(w.Tap(3, 4));
    w.StepFrames(2);
    EXPECT_EQ(stage.PreMoveCount, 19);
  }
}

TEST(Tutorial, TheBackKeyEndsItAndEveryPieceComesDown) {
  TutorialWorld t({{.condition = kSwap, .highlight = {304, 404, 504}, .swapPosition = 404, .hand = true}, {}});
  ASSERT_GE(t.w.StepUntilWaiting(), 0);
  ASSERT_FALSE(t.panel->darkImages.empty());
  // Copied before the end, because TutorialEnd changes the picture's colour in place.
  const engine::Color darkened = t.panel->darkImages[0]->color;
  t.w.stageRules->TutorialEnd();
  // The darkened HUD picture takes back its own tint, not white.
  const engine::Color light = t.panel->darkImages[0]->color;
  // A white tint would make this case unable to tell restoring the picture's own colour from
  // resetting it to white. Darkening scales the tint by 66/255, so a channel of 0.51 is shown as
  // 0.132, and the two checks below undo that scale.
  EXPECT_NE(light, engine::Color::White());
  EXPECT_NEAR(light.r * 66.f / 255.f, darkened.r, 1e-5f);
  EXPECT_NEAR(light.b * 66.f / 255.f, darkened.b, 1e-5f);
  EXPECT_FALSE(t.Active());
  for (int x : {3, 4, 5}) EXPECT_EQ(t.Order(x, 4), GameBlock::LayerOrder(EDepth::NORMAL, 4, false));
  for (const auto& part : t.panel->disableObjects) EXPECT_TRUE(t.Shown(part));
  EXPECT_TRUE(t.w.registry->IsSwapAble);
  ASSERT_TRUE(t.w.Tap(0, 8));  // any group again
  t.w.StepFrames(2);
  EXPECT_EQ(t.w.stageRules->PreMoveCount, 19);
}

TEST(Tutorial, InJapaneseTheExplanationNeverShrinksBelowSize25) {
  Files files = TutorialFiles({{}});
  files.emplace_back("Localization/Terms",
                     R"({"languages": [{"name": "English", "code": "en"}, {"name": "Japanese", "code": "ja"}],
                         "terms": {"TUTO_TEST": {"en": "Tap", "ja": "タップ"}}})");
  TurnWorld w(GroupStage(), 11, files);
  // The term table is shared by the whole process, so the one in use is kept and put back at the
  // end for the tests that follow. Load comes after the world is built, since the world's
  // constructor writes the terms file.
  const engine::TermTable previous = engine::Localization::Table();
  ASSERT_TRUE(engine::Localization::Load());
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("Japanese"));
  TutorialController& tutorial = *w.stageRules->Tutorial();
  // The panel was first filled while the scene was built, before the language changed; Init runs
  // again so that it is set up for Japanese.
  tutorial.Init();
  const auto* panel = dynamic_cast<TutorialPanel*>(tutorial.view.Get());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->explanationText->resizeTextMinSize, 25);
  engine::Localization::SetCurrentLanguage("English");
  engine::Localization::SetTable(previous);
}

// Plays the shipped first stage with its shipped tutorial tables, so a change to that stage, its
// chapters or the automatic player can alter the result.
TEST(Tutorial, TheAutomaticPlayerGoesThroughTheFirstStagesChapters) {
  const std::filesystem::path assets = std::filesystem::path(LUMORA_SOURCE_DIR) / "assets";
  std::string problem;
  const StageMapData stage =
      StageMapData::FromJson(nlohmann::json::parse(ReadFile(assets / "MapData/0001.json")), "0001", problem).value();
  AutoPlay* autoPlay = nullptr;
  TurnWorld w(stage, 11,
              {{"PracticeTutorialData", ReadFile(assets / "PracticeTutorialData.json")},
               {"PTutoData/TUTO0001", ReadFile(assets / "PTutoData/TUTO0001.json")}});
  autoPlay = &AutoPlay::Of(w.world);
  autoPlay->tapsByItself = true;
  TutorialController& tutorial = *w.stageRules->Tutorial();
  std::vector<int> seen;
  // Off the board, so the last check fails if chapter 3 is never reached.
  CellPosition specialCell{-1, -1};
  // Steps until the stage is won or lost, for at most 18000 frames, five minutes of play. A
  // chapter number is noted when it differs from the last one noted, so a skipped chapter or a
  // return to an earlier one would show in `seen`.
  const int frames = w.StepUntil(
      [&] {
        if (w.stageRules->IsTutorialActive() && (seen.empty() || seen.back() != tutorial.ChapterNumber())) {
          seen.push_back(tutorial.ChapterNumber());
          // Read on entering the chapter, since the position belongs to the chapter on show and
          // later ones may replace it.
          if (tutorial.ChapterNumber() == 3) specialCell = tutorial.SwapPosition();
        }
        return w.stageRules->VictoryLogicShow || w.stageRules->MissionFailShow;
      },
      60 * 60 * 5);
  autoPlay->tapsByItself = false;
  ASSERT_GE(frames, 0);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(w.stageRules->IsTutorialActive());
  // The chapter after the tap of five points at the special the tap made.
  EXPECT_EQ(specialCell, (CellPosition{4, 7}));
}

}  // namespace
}  // namespace game::testing
