/*
 * Runs a stage's tutorial as a small state machine over a list of chapters and an index into it.
 * Init loads the list, TutorialStart enters the first chapter, and a reported condition that
 * matches the awaited one moves on through Exit and Enter until the index passes the end and
 * EndTutorial restores the normal screen. The awaited condition is NONE between chapters, which
 * makes reports arriving then harmless. A block handed over beforehand overrides the next
 * chapter's recorded cell once. Missing scene parts are skipped, so the chapters advance without
 * them.
 */
#include "turn/tutorial_controller.h"

#include <algorithm>
#include <string>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/localization/localization.h"
#include "foundation/data_container.h"
#include "foundation/play_state.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

void SetTaps(bool on) {
  if (BlockManager* registry = BlockManager::GetInstance()) registry->IsSwapAble = on;
}

}  // namespace

// Resets the whole run before looking for data, so a stage without chapters is left with an empty
// list and TutorialStart then does nothing.
void TutorialController::Init() {
  chapters.clear();
  cNumber = 0;
  isFirstTurn = true;
  condition = ETutorialCondition::NONE;
  swapDirection = EDirection::NONE;
  swapPosition = {};
  nextChapterBlock.Reset();
  touchDelayTime = 0.f;
  litCells.clear();
  if (engine::Localization::CurrentLanguage() == "Japanese") {
    if (TutorialView* v = view.Get()) v->SetSmallestFontSize(kJapaneseSmallestFontSize);
  }
  const DataContainer* data = DataContainer::GetInstance();
  if (!data) return;
  const int stage = PlayState::Of(world()).StageNumber;
  const PracticeTutorialDataList* list = data->GetTutorialDataListOrNull(stage);
  if (list) {
    for (const PracticeTutorialData& record : list->pracTutoDatas) chapters.push_back(TutorialChapter::Init(record));
  }
  const int tutorial = data->GetTutorialNumber(stage);
  // A tutorial number of -1 is a stage that names none, so an empty list is logged only for other
  // numbers.
  if (tutorial != -1 && chapters.empty()) {
    engine::Log::Warning("TutorialController: stage " + std::to_string(stage) + " names tutorial " +
                         std::to_string(tutorial) +
                         (list ? ", which has no chapters" : ", whose chapters could not be read") +
                         "; the stage plays without its tutorial");
  }
}

// Null means the index is outside the list, which is how NextChapter recognises the end. The
// pointer refers into the list and must not be kept across Init, which refills it.
const TutorialChapter* TutorialController::CurrentChapterOrNull() const {
  if (cNumber < 0 || cNumber >= static_cast<int>(chapters.size())) return nullptr;
  return &chapters[static_cast<std::size_t>(cNumber)];
}

void TutorialController::TutorialStart() {
  // Nothing to show (the stage plays as if it had no tutorial), or running already.
  if (!CurrentChapterOrNull() || gameObject().ActiveSelf()) return;
  SetTaps(true);
  gameObject().SetActive(true);
  if (TutorialView* v = view.Get()) {
    v->SetPanelActive(true);
    v->SetSkipButton(true);
    v->SetNextChapterHint(chapters.size() != 1);
  }
  Enter();
  if (TutorialView* v = view.Get()) v->SetHudHidden(true);
}

void TutorialController::Enter() {
  const TutorialChapter* c = CurrentChapterOrNull();
  if (!c) {
    engine::Log::Warning("TutorialController: chapter " + std::to_string(cNumber + 1) + " of " +
                         std::to_string(chapters.size()) + " does not exist; the tutorial ends");
    EndTutorial();
    return;
  }
  SetCharacter(c->isShowCharacter);
  SetDarkBackgorund(c->isDarkBackground);
  SetHighlight(true);
  // The hand is placed while the condition is still NONE after Init or Exit, so SetHand takes the
  // held block's cell or the record's, not the swapPosition that is only set further down.
  SetHand(c->isShowHand);
  const engine::Vector2 textAt = c->isTextboxDown ? TextBoxYDownPosition : TextBoxYTopPosition;
  if (TutorialView* v = view.Get()) {
    v->ShowTextBox(c->explanation, textAt);
    v->SetSkipButton(true);
  }
  condition = c->condition;
  swapDirection = c->swapDirection;
  const GameBlock* held = nextChapterBlock.Get();
  // The held block may be gone or have no tile by now; the record's cell is used then.
  if (held && held->Tile()) {
    swapPosition = held->Tile()->Matrix();
  } else {
    swapPosition = c->swapPosition;
  }
  // Dropped only after the highlight, the hand and swapPosition have read it; the chapter after
  // this one goes back to its own record.
  nextChapterBlock.Reset();
  // SetDarkBackgorund passes its flag on to the HUD, so a chapter without the dark cover has just
  // shown it. This last call hides it again.
  if (TutorialView* v = view.Get()) v->SetHudHidden(true);
}

void TutorialController::Exit() {
  SetCharacter(false);
  SetDarkBackgorund(false);
  SetHighlight(false);
  SetHand(false);
  condition = ETutorialCondition::NONE;
  swapDirection = EDirection::NONE;
  swapPosition = {};
}

void TutorialController::ConditionClear(ETutorialCondition met) {
  if (met == ETutorialCondition::NONE) return;
  // This stands before the comparison with the awaited condition, so the first SWAP is used up
  // even when the chapter waits for a TOUCH.
  if (met == ETutorialCondition::SWAP && isFirstTurn) {
    isFirstTurn = false;
    return;
  }
  if (met != condition) return;
  if (met == ETutorialCondition::TOUCH && touchDelayTime > 0.f) return;
  // The delay starts after a SWAP too: a TOUCH chapter entered by a move ignores touches for its
  // first 0.5 seconds, so one press cannot also skip the new text.
  touchDelayTime = kTouchDelay;
  NextChapter();
}

void TutorialController::ConditionClear_2(ETutorialCondition met) {
  if (met != ETutorialCondition::NONE && met == condition) NextChapter();
}

// With three chapters, leaving the last one raises the index from 2 to 3, no chapter is found and
// the tutorial ends.
void TutorialController::NextChapter() {
  Exit();
  ++cNumber;
  if (CurrentChapterOrNull()) {
    Enter();
  } else {
    EndTutorial();
  }
}

void TutorialController::EndTutorial() {
  if (BlockManager* registry = BlockManager::GetInstance()) registry->HighlightOff();
  HideHand();
  SetDarkBackgorund(false);
  condition = ETutorialCondition::NONE;
  // Switched off here directly instead of waiting for FixedUpdate to notice the cleared condition.
  if (engine::BoxCollider2D* area = tutorialBackGroundBox2D.Get()) area->SetEnabled(false);
  if (TutorialView* v = view.Get()) {
    v->HideTextBox();
    v->HideCharacter();
    v->SetSkipButton(false);
    v->SetNextChapterHint(false);
    // SetDarkBackgorund returns early when there is no cover, so the HUD is brought back here as
    // well.
    v->SetHudHidden(false);
    v->SetPanelActive(false);
  }
  gameObject().SetActive(false);
  SetTaps(true);
  if (StageManager* stage = StageManager::GetInstance()) stage->ShowReward_PlayAdButton();
}

void TutorialController::SetCharacter(bool on) {
  TutorialView* v = view.Get();
  if (!v) return;
  const TutorialChapter* c = CurrentChapterOrNull();
  if (on && c) {
    v->ShowCharacter(c->charPosition, c->charAnimTrigger);
  } else {
    v->HideCharacter();
  }
}

void TutorialController::SetDarkBackgorund(bool on) {
  engine::SpriteRenderer* cover = darkBackground.Get();
  if (!cover) return;
  cover->gameObject().SetActive(on);
  cover->SetEnabled(on);
  if (TutorialView* v = view.Get()) {
    v->SetDarkImages(on);
    v->SetHudHidden(on);
  }
}

void TutorialController::LiftCell(CellPosition at, bool on) {
  TileManager* board = TileManager::GetInstance();
  if (!board) return;
  // The board is told before the tile lookup, so a cell without a tile still gets this call; only
  // the block highlights need the tile.
  board->SetSpecialHighlight(on, at.x, at.y);
  const GameTile* cell = board->GetTileOrNull(at);
  if (!cell) return;
  for (EDepth depth : {EDepth::FLOOR, EDepth::NORMAL, EDepth::TOP}) {
    if (GameBlock* b = cell->GetBlockOrNULL(depth)) b->SetHighlight(on);
  }
}

void TutorialController::SetHighlight(bool on) {
  if (!on) {
    // Goes by the recorded cells, not by the chapter, because a held block's cell appears in no
    // record and its handle has been reset by then.
    for (CellPosition at : litCells) LiftCell(at, false);
    litCells.clear();
    return;
  }
  std::vector<CellPosition> cells;
  if (const GameBlock* held = nextChapterBlock.Get(); held && held->Tile()) {
    cells.push_back(held->Tile()->Matrix());
  } else if (const TutorialChapter* c = CurrentChapterOrNull()) {
    cells = c->highlightPosition;
  }
  for (CellPosition at : cells) {
    // A cell listed twice, or already lifted by an earlier call, is lifted and recorded once.
    if (std::find(litCells.begin(), litCells.end(), at) != litCells.end()) continue;
    LiftCell(at, true);
    litCells.push_back(at);
  }
}

void TutorialController::SetHand(bool on) {
  TutorialView* v = view.Get();
  if (!v) return;
  if (!on) {
    v->HideHand();
    return;
  }
  // The cell is chosen in order: the held block's, then the running chapter's cell in use, then
  // the record's while no condition is set.
  CellPosition at{};
  if (const GameBlock* held = nextChapterBlock.Get(); held && held->Tile()) {
    at = held->Tile()->Matrix();
  } else if (condition != ETutorialCondition::NONE) {
    // Inside a chapter its cell may have come from a held block: the cell in use, not the record's.
    at = swapPosition;
  } else if (const TutorialChapter* c = CurrentChapterOrNull()) {
    at = c->swapPosition;
  }
  const TileManager* board = TileManager::GetInstance();
  const GameTile* cell = board ? board->GetTileOrNull(at) : nullptr;
  // Without a board or a tile at that cell the hand is still shown, at a default point.
  v->ShowHand(cell ? cell->transform().Position() : engine::Vector3{});
}

void TutorialController::HideHand() {
  if (TutorialView* v = view.Get()) v->HideHand();
}

// Closes only the visuals: the condition, direction and cell stay set, so the chapter still waits
// for its move to be reported. The hand and the character are left alone.
void TutorialController::CloseHighlight() {
  if (!gameObject().ActiveSelf()) return;
  if (TutorialView* v = view.Get()) {
    v->SetSkipButton(false);
    v->SetNextChapterHint(false);
  }
  SetDarkBackgorund(false);
  if (TutorialView* v = view.Get()) v->HideTextBox();
  SetHighlight(false);
}

void TutorialController::SetHandStatusExternal(bool on) {
  if (!on) {
    SetHand(false);
    return;
  }
  // Showing again is limited to chapters that ask for a hand, so closing a popup cannot add one to
  // a chapter without it.
  if (const TutorialChapter* c = CurrentChapterOrNull(); c && c->isShowHand) SetHand(true);
}

// Kept until the next Enter uses it or Init drops it; a later call replaces it. SetHand and
// SetHighlight prefer its cell as soon as it is set.
void TutorialController::SetNextChapterBlock(GameBlock* block) {
  nextChapterBlock = block;
}

void TutorialController::OnMouseDown() {
  ConditionClear(ETutorialCondition::TOUCH);
}

void TutorialController::FixedUpdate() {
  // Clamped at zero, since ConditionClear takes a touch only once nothing of the delay is left.
  if (touchDelayTime > 0.f) touchDelayTime = std::max(0.f, touchDelayTime - engine::Time::DeltaTime());
  if (engine::BoxCollider2D* area = tutorialBackGroundBox2D.Get()) {
    // The collider follows the condition from here, so a TOUCH chapter's area opens at the first
    // FixedUpdate after Enter.
    const bool touch = condition == ETutorialCondition::TOUCH;
    if (area->Enabled() != touch) area->SetEnabled(touch);
  }
}

}  // namespace game
