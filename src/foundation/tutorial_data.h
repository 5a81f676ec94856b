#pragma once
// The tutorial tables: "PracticeTutorialData" says which stage has which tutorial, and each
// "PTutoData/TUTO<nnnn>" file lists that tutorial's chapters in the order they are played.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TutoData {
 public:
  int id = 0;     // tutorial number
  int stage = 0;  // stage number
};

class TutoDataList {
 public:
  std::vector<TutoData> tutoDatas;

  // Rows with a missing or mistyped field are logged and left out.
  static std::optional<TutoDataList> FromJson(const nlohmann::json& json, std::string_view file, std::string& problem);
};

// One chapter: what it shows and what ends it.
class PracticeTutorialData {
 public:
  int condition = 0;  // ETutorialCondition: NONE 0, SWAP 1, TOUCH 2
  std::string explanation;
  bool isDarkBackground = false;
  bool isShowCharacter = false;
  bool isShowHand = false;
  std::vector<int> highlightPosition;  // cells, each x x 100 + y
  int swapDirection = 8;               // EDirection
  int swapPosition = 0;                // x x 100 + y
  int charPosition = 0;                // x x 1000 + y
  std::string charAnimTrigger;
  bool isTextboxDown = false;
};

class PracticeTutorialDataList {
 public:
  std::vector<PracticeTutorialData> pracTutoDatas;

  // Chapters depend on each other, so one bad chapter makes the whole file unusable.
  static std::optional<PracticeTutorialDataList> FromJson(const nlohmann::json& json, std::string_view file,
                                                          std::string& problem);
};

}  // namespace game
