/*
 * Reads a term table from JSON into languages in column order and texts per term and language
 * code, then answers lookups on it. FromJson gives up only when the root is not an object; a
 * missing section or a malformed entry is logged and the rest is kept. Languages and texts are not
 * checked against each other, so a text may use a code that no column names.
 */
#include "engine/localization/term_table.h"

#include <nlohmann/json.hpp>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/resources/json_text.h"

namespace engine {

std::optional<TermTable> TermTable::FromJson(std::string_view text, std::string_view source) {
  const auto warn = [&](const std::string& what) {
    Log::Warning("Localization: " + std::string(source) + ": " + what);
  };
  const nlohmann::json root = ParseJsonText(text);
  if (!root.is_object()) {
    warn("not a JSON object; no terms loaded");
    return std::nullopt;
  }
  TermTable table;
  table.source_ = source;

  const auto languages = root.find("languages");
  if (languages == root.end() || !languages->is_array()) {
    warn("no \"languages\" list; terms can only be looked up by language code");
  } else {
    for (std::size_t i = 0; i < languages->size(); ++i) {
      const auto& entry = (*languages)[i];
      if (!entry.is_object() || !entry.contains("name") || !entry.contains("code") || !entry["name"].is_string() ||
          !entry["code"].is_string()) {
        // A skipped column would shift every later one, so the list stops here.
        warn("languages[" + std::to_string(i) + "] needs a text \"name\" and \"code\"; the columns end before it");
        // With three entries and a malformed second one, only column 0 remains, and asking for
        // column 2 falls back to English.
        break;
      }
      table.languages_.push_back({entry["name"].get<std::string>(), entry["code"].get<std::string>()});
    }
  }

  const auto terms = root.find("terms");
  if (terms == root.end() || !terms->is_object()) {
    warn("no \"terms\" object; no terms loaded");
    return table;
  }
  BoundedLog termLog(LogLevel::Warning, "Localization: " + std::string(source));
  for (const auto& [term, texts] : terms->items()) {
    if (!texts.is_object()) {
      termLog.Write("Localization: " + std::string(source) + ": term " + QuotedExcerpt(term) +
                    " is not an object of texts by language code; skipped");
      continue;
    }
    // The row is created before its texts are checked, so a term without a usable text still
    // counts for HasTerm and is reported as lacking a text, not as unknown.
    auto& row = table.terms_[term];
    for (const auto& [code, value] : texts.items()) {
      if (!value.is_string()) {
        termLog.Write("Localization: " + std::string(source) + ": term " + QuotedExcerpt(term) + ", language " +
                      QuotedExcerpt(code) + " is not a text; skipped");
        continue;
      }
      row[code] = value.get<std::string>();
    }
  }
  return table;
}

// The match is exact, including case, and the first column wins. The pointer refers into this
// table.
const TermLanguage* TermTable::FindLanguageOrNull(std::string_view nameOrCode) const {
  for (const auto& language : languages_) {
    if (language.name == nameOrCode || language.code == nameOrCode) return &language;
  }
  return nullptr;
}

bool TermTable::HasTerm(std::string_view term) const {
  return terms_.find(term) != terms_.end();
}

const std::string* TermTable::FindTextOrNull(std::string_view term, std::string_view code) const {
  const auto row = terms_.find(term);
  if (row == terms_.end()) return nullptr;
  const auto text = row->second.find(code);
  // An empty text counts as missing, so an untranslated entry falls back to English instead of
  // showing a blank.
  if (text == row->second.end() || text->second.empty()) return nullptr;
  return &text->second;
}

}  // namespace engine
