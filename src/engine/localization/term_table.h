#pragma once
// A table of localised texts: the languages in column order and, for each term, its text per
// language code. Read from a JSON text resource:
//   {"languages": [{"name": "Korean", "code": "ko"}, ...],
//    "terms": {"Result_Stage": {"en": "Stage", "ko": "스테이지"}, ...}}

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TermLanguage {
  std::string name;  // "English", "Chinese (SW)": what the game sets as the current language
  std::string code;  // "en", "zh-Hans": the key of the texts in the table
};

class TermTable {
 public:
  // Entries of the wrong shape are skipped with a log line naming the source and the entry;
  // nullopt (logged) when the text is not a JSON object at all.
  static std::optional<TermTable> FromJson(std::string_view text, std::string_view source);

  const std::string& Source() const { return source_; }
  const std::vector<TermLanguage>& Languages() const { return languages_; }
  // By name or by code.
  const TermLanguage* FindLanguageOrNull(std::string_view nameOrCode) const;
  bool HasTerm(std::string_view term) const;
  // The term's text in a language code; nullptr when the term or its text is missing or empty.
  const std::string* FindTextOrNull(std::string_view term, std::string_view code) const;

 private:
  std::string source_;
  std::vector<TermLanguage> languages_;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms_;
};

}  // namespace engine
