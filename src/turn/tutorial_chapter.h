#pragma once
// One chapter of the in-stage tutorial, decoded from its record in the tutorial tables: what it
// shows (cover, character, hand, text) and which move or touch ends it.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/cell_position.h"
#include "foundation/e_direction.h"
#include "foundation/e_tutorial_condition.h"

namespace game {

class PracticeTutorialData;

struct TutorialChapter {
  ETutorialCondition condition = ETutorialCondition::NONE;
  std::string explanation;  // the text box's term
  bool isDarkBackground = false;
  bool isShowCharacter = false;
  bool isShowHand = false;
  std::vector<CellPosition> highlightPosition;  // cells lifted above the cover
  EDirection swapDirection = EDirection::NONE;
  CellPosition swapPosition{};     // the cell of the move asked for; the hand points at it
  engine::Vector2 charPosition{};  // the character's anchored position on the screen
  std::string charAnimTrigger;
  bool isTextboxDown = false;

  // Cells are written column x 100 + row, the character's place x x 1000 + y; divisions
  // truncate toward zero, so -200150 is (-200, -150).
  static TutorialChapter Init(const PracticeTutorialData& record);
};

}  // namespace game
