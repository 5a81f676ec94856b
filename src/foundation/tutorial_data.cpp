/*
 * Turns parsed JSON into the two tutorial tables, reading fields through JsonFields and then
 * checking their ranges. The stage table goes row by row through ReadEachEntry, and a row joins
 * the list only after its checks. The chapter table is all or nothing: the first chapter that
 * ReadChapter refuses ends the load, with its message in `problem`.
 */
#include "foundation/tutorial_data.h"

#include <nlohmann/json.hpp>

#include "foundation/json_fields.h"

namespace game {
namespace {

// A cell packs x and y as x * 100 + y, so 305 is x 3, y 5. The range lets each run from 0 to 99
// and says nothing about the size of a board.
bool IsCell(int value) {
  return value >= 0 && value < 10000;
}

// Reads all the fields before the single Ok() test, so the range checks below see only values that
// were read properly. On false, the caller takes the message from `entry`.
bool ReadChapter(JsonFields& entry, PracticeTutorialData& chapter) {
  entry.Int("condition", chapter.condition);
  entry.Text("explanation", chapter.explanation);
  entry.Bool("isDarkBackground", chapter.isDarkBackground);
  entry.Bool("isShowCharacter", chapter.isShowCharacter);
  entry.Bool("isShowHand", chapter.isShowHand);
  entry.IntArray("highlightPosition", chapter.highlightPosition);
  entry.Int("swapDirection", chapter.swapDirection);
  entry.Int("swapPosition", chapter.swapPosition);
  entry.Int("charPosition", chapter.charPosition);
  entry.Text("charAnimTrigger", chapter.charAnimTrigger);
  entry.Bool("isTextboxDown", chapter.isTextboxDown);
  if (!entry.Ok()) return false;
  if (chapter.condition < 0 || chapter.condition > 2) {
    return entry.Fail(entry.EntryName("condition") + " = " + std::to_string(chapter.condition),
                      "expected 0 (NONE), 1 (SWAP) or 2 (TOUCH)");
  }
  // 8 has to pass, being the value a chapter starts with.
  if (chapter.swapDirection < 0 || chapter.swapDirection > 8) {
    return entry.Fail(entry.EntryName("swapDirection") + " = " + std::to_string(chapter.swapDirection),
                      "expected a direction 0 to 8");
  }
  // Tested whatever the condition is, so a chapter that asks for no swap still needs a valid cell
  // here, such as the default 0.
  if (!IsCell(chapter.swapPosition)) {
    return entry.Fail(entry.EntryName("swapPosition") + " = " + std::to_string(chapter.swapPosition),
                      "expected a cell x x 100 + y");
  }
  // The message carries the index of the bad cell; an empty list passes.
  for (std::size_t i = 0; i < chapter.highlightPosition.size(); ++i) {
    if (!IsCell(chapter.highlightPosition[i])) {
      return entry.Fail(entry.EntryName("highlightPosition") + "[" + std::to_string(i) +
                            "] = " + std::to_string(chapter.highlightPosition[i]),
                        "expected a cell x x 100 + y");
    }
  }
  return true;
}

}  // namespace

std::optional<TutoDataList> TutoDataList::FromJson(const nlohmann::json& json, std::string_view file,
                                                   std::string& problem) {
  TutoDataList list;
  const bool read = ReadEachEntry(json, "tutoDatas", file, problem, [&](JsonFields& entry) {
    TutoData row;
    entry.Int("id", row.id);
    entry.Int("stage", row.stage);
    if (!entry.Ok()) return false;
    // The number has to fit the four digits of the tutorial's file name.
    if (row.id < 0 || row.id > 9999) {
      return entry.Fail(entry.EntryName("id") + " = " + std::to_string(row.id), "a tutorial number is 0 to 9999");
    }
    list.tutoDatas.push_back(row);
    return true;
  });
  if (!read) return std::nullopt;
  return list;
}

std::optional<PracticeTutorialDataList> PracticeTutorialDataList::FromJson(const nlohmann::json& json, std::string_view,
                                                                           std::string& problem) {
  PracticeTutorialDataList list;
  JsonFields top(json, "");
  const nlohmann::json* chapters = top.Array("pracTutoDatas");
  if (!chapters) {
    problem = top.Problem();
    return std::nullopt;
  }
  for (std::size_t i = 0; i < chapters->size(); ++i) {
    // The index goes into the entry's name, so a problem in the fourth chapter is reported under
    // pracTutoDatas[3].
    JsonFields entry((*chapters)[i], "pracTutoDatas[" + std::to_string(i) + "]");
    PracticeTutorialData chapter;
    if (!entry.Ok() || !ReadChapter(entry, chapter)) {
      problem = entry.Problem();
      return std::nullopt;
    }
    list.pracTutoDatas.push_back(std::move(chapter));
  }
  return list;
}

}  // namespace game
