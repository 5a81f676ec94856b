#pragma once
// The in-stage tutorial: runs the stage's chapters one after another. Each darkens the board,
// lifts chosen cells above the cover, shows the hand, the character and a text, and waits for
// the move it asks for (SWAP) or a touch (TOUCH). The board and the blocks reach it only through
// the stage manager's tutorial gate; the screen parts through `TutorialView`.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/cell_position.h"
#include "foundation/e_direction.h"
#include "foundation/e_tutorial_condition.h"
#include "turn/tutorial_chapter.h"
#include "turn/tutorial_view.h"

namespace game {

class GameBlock;

class TutorialController : public engine::Component {
 public:
  // TOUCH reports within this time of the last one taken are ignored.
  static constexpr float kTouchDelay = 0.5f;
  static constexpr int kJapaneseSmallestFontSize = 25;

  // Scene parts: the dark cover over the board, the screen parts, the touch area behind the board.
  engine::Handle<engine::SpriteRenderer> darkBackground;
  engine::Handle<TutorialView> view;
  engine::Handle<engine::BoxCollider2D> tutorialBackGroundBox2D;
  engine::Vector2 TextBoxYTopPosition{0.f, 225.f};
  engine::Vector2 TextBoxYDownPosition{0.f, -300.f};

  // Stage start: reads the stage's chapters. A stage that names a tutorial whose chapters could
  // not be read plays without it (logged).
  void Init();
  void TutorialStart();
  void Enter();
  void Exit();
  // A condition was met: SWAP from the wait state, TOUCH from a block, the touch area or the
  // controller's own collider. The first SWAP (the board just built) is swallowed.
  void ConditionClear(ETutorialCondition condition);
  // The same without swallowing and without the touch delay.
  void ConditionClear_2(ETutorialCondition condition);
  void NextChapter();
  void EndTutorial();

  void SetCharacter(bool on);
  void SetDarkBackgorund(bool on);
  // Lifts the chapter's cells (or the cell of the held block) above the cover; off lowers exactly
  // the cells it lifted.
  void SetHighlight(bool on);
  void SetHand(bool on);
  void HideHand();
  // A move starts: the cover, the text box and the spotlight close until the next chapter.
  void CloseHighlight();
  // Popups hide the hand and show it again.
  void SetHandStatusExternal(bool on);
  // A tap of five or more hands over its block: the next chapter points at its cell.
  void SetNextChapterBlock(GameBlock* block);

  ETutorialCondition Condition() const { return condition; }
  EDirection SwapDirection() const { return swapDirection; }
  CellPosition SwapPosition() const { return swapPosition; }
  const std::vector<TutorialChapter>& Chapters() const { return chapters; }
  int ChapterNumber() const { return cNumber; }
  GameBlock* NextChapterBlock() const { return nextChapterBlock.Get(); }
  float TouchDelayTime() const { return touchDelayTime; }
  const std::vector<CellPosition>& LitCells() const { return litCells; }

  // A press on the controller's own collider is a touch.
  void OnMouseDown() override;
  void FixedUpdate() override;

 private:
  const TutorialChapter* CurrentChapterOrNull() const;
  // Lifts or lowers the board objects and the FLOOR, NORMAL and TOP blocks of one cell.
  void LiftCell(CellPosition cell, bool on);

  bool isFirstTurn = true;
  std::vector<TutorialChapter> chapters;
  int cNumber = 0;
  ETutorialCondition condition = ETutorialCondition::NONE;
  EDirection swapDirection = EDirection::NONE;
  CellPosition swapPosition{};
  engine::Handle<GameBlock> nextChapterBlock;
  float touchDelayTime = 0.f;
  // The cells lifted now, so that switching off lowers what was lifted (a held block's cell too).
  std::vector<CellPosition> litCells;
};

}  // namespace game
