/*
 * Reads the block rule table and converts its rows into the rule records play uses. FromJson
 * checks that the kind and layer of a row name real members but stores them as text, so ParseKind
 * and ToProperty look the names up again when a row is used. A row that fails a check is left out
 * while the others stay.
 */
#include "foundation/obstacle_data.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/excerpt.h"
#include "foundation/json_fields.h"

namespace game {

// The name is tried first, then the whole text as a decimal number. "12abc" fails because parsing
// stops before the end, and "+7" because from_chars takes no plus sign. The member check precedes
// the cast, so no value outside the enum gets out.
std::optional<EID> ObstacleData::ParseKind(std::string_view text) {
  if (auto byName = EIDFromName(text)) return byName;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || !IsEIDValue(value)) return std::nullopt;
  return static_cast<EID>(value);
}

// The NORMAL fallback matters only for a row filled in by hand, since FromJson drops rows with an
// unknown layer.
BlockProperty ObstacleData::ToProperty() const {
  BlockProperty property;
  property.depth = EDepthFromName(depth).value_or(EDepth::NORMAL);
  property.moveProperty.Drop = drop;
  property.moveProperty.Swap = swap;
  property.moveProperty.AnotherDrop = AnotherDrop;
  property.moveProperty.AnotherSwap = AnotherSwap;
  property.popProperty.ColorPop = colorPop;
  property.popProperty.BombPop = bombPop;
  property.popProperty.SidePop = sidePop;
  property.popProperty.SideColorPop = sideColorPop;
  property.popProperty.SideBombPop = sideBombPop;
  property.popProperty.Break = isBreak;
  property.popProperty.AntiBomb = AntiBomb;
  property.popProperty.AnotherPop = AnotherPop;
  return property;
}

std::optional<ObstacleDataList> ObstacleDataList::FromJson(const nlohmann::json& json, std::string_view file,
                                                           std::string& problem) {
  ObstacleDataList list;
  const bool read = ReadEachEntry(json, "obstacleDatas", file, problem, [&](JsonFields& entry) {
    ObstacleData row;
    entry.Text("id", row.id);
    entry.Text("depth", row.depth);
    entry.Bool("swap", row.swap);
    entry.Bool("drop", row.drop);
    entry.Bool("colorPop", row.colorPop);
    entry.Bool("bombPop", row.bombPop);
    entry.Bool("sidePop", row.sidePop);
    entry.Bool("sideColorPop", row.sideColorPop);
    entry.Bool("sideBombPop", row.sideBombPop);
    entry.Bool("isBreak", row.isBreak);
    entry.Bool("AnotherDrop", row.AnotherDrop);
    entry.Bool("AnotherPop", row.AnotherPop);
    entry.Bool("AnotherSwap", row.AnotherSwap);
    entry.Bool("AntiBomb", row.AntiBomb);
    // Field errors end the row here, so the name checks below only judge text that was really
    // read.
    if (!entry.Ok()) return false;
    if (!ObstacleData::ParseKind(row.id))
      return entry.Fail(entry.EntryName("id"), engine::QuotedExcerpt(row.id) + " names no block kind");
    if (!EDepthFromName(row.depth)) {
      return entry.Fail(entry.EntryName("depth"), engine::QuotedExcerpt(row.depth) +
                                                      " names no layer (NORMAL, TOP, TABLET, FLOOR, "
                                                      "OVER_RAIL, RELIC, BARRICADE, SPECIAL)");
    }
    // The move comes last because the checks above still read the row's strings.
    list.obstacleDatas.push_back(std::move(row));
    return true;
  });
  if (!read) return std::nullopt;
  return list;
}

}  // namespace game
