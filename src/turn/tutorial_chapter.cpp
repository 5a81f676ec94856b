/*
 * Unpacks one tutorial record into a chapter with its own copies of the texts, splitting the
 * packed integers into cells and a screen place. Cells are not checked against the board here.
 */
#include "turn/tutorial_chapter.h"

#include "foundation/tutorial_data.h"

namespace game {
namespace {

CellPosition Cell(int value) {
  // 607 gives column 607 / 100 = 6 and row 607 - 600 = 7.
  return {value / 100, value - 100 * (value / 100)};
}

}  // namespace

TutorialChapter TutorialChapter::Init(const PracticeTutorialData& record) {
  TutorialChapter chapter;
  chapter.condition = static_cast<ETutorialCondition>(record.condition);
  chapter.explanation = record.explanation;
  chapter.isDarkBackground = record.isDarkBackground;
  chapter.isShowCharacter = record.isShowCharacter;
  chapter.isShowHand = record.isShowHand;
  for (int cell : record.highlightPosition) chapter.highlightPosition.push_back(Cell(cell));
  // Tested before the cast, so a number outside 0 to 7, such as -1, becomes NONE.
  const bool straightOrDiagonal = record.swapDirection >= 0 && record.swapDirection <= 7;
  chapter.swapDirection = straightOrDiagonal ? static_cast<EDirection>(record.swapDirection) : EDirection::NONE;
  chapter.swapPosition = Cell(record.swapPosition);
  const int x = record.charPosition / 1000;
  chapter.charPosition = {static_cast<float>(x), static_cast<float>(record.charPosition - 1000 * x)};
  chapter.charAnimTrigger = record.charAnimTrigger;
  chapter.isTextboxDown = record.isTextboxDown;
  return chapter;
}

}  // namespace game
