#pragma once
// Reads the fields of one JSON object of a text resource with their types checked. The
// first problem is kept, phrased with the entry's path ("tiles[12]", "obstacleDatas[3].id"),
// so that the log line about a bad file can say exactly which entry is wrong.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class JsonFields {
 public:
  // `path` prefixes the entry names of problems ("" for the file's top-level object).
  JsonFields(const nlohmann::json& value, std::string path);

  // Each reader leaves `out` untouched and records a problem when the field is missing or
  // has another type; it returns whether everything read so far was fine.
  bool Int(std::string_view key, int& out);
  // Any JSON number, as a float.
  bool Float(std::string_view key, float& out);
  bool Bool(std::string_view key, bool& out);
  bool Text(std::string_view key, std::string& out);
  bool IntArray(std::string_view key, std::vector<int>& out);
  bool TextArray(std::string_view key, std::vector<std::string>& out);
  // The array field itself (for arrays of objects), or nullptr with a problem recorded.
  const nlohmann::json* Array(std::string_view key);

  // For optional fields: whether the object has the key, and its value (nullptr when it has
  // not). Neither records a problem.
  bool Has(std::string_view key) const;
  const nlohmann::json* Find(std::string_view key) const;
  // Records a problem naming the first key of the object that is not in `known` (a misspelt
  // field would otherwise be passed over without a word).
  bool OnlyKeys(std::initializer_list<std::string_view> known);

  // Records a problem about one entry (for range checks done by the caller); returns false.
  bool Fail(std::string_view entry, std::string_view problem);
  // Takes over the problem of a nested object's reader; returns false.
  bool Adopt(const JsonFields& inner);

  bool Ok() const { return problem_.empty(); }
  const std::string& Problem() const { return problem_; }
  // "path.key", or "key" at the top level.
  std::string EntryName(std::string_view key) const;
  const std::string& Path() const { return path_; }

 private:
  const nlohmann::json* Field(std::string_view key, std::string_view expected);

  const nlohmann::json& value_;
  std::string path_;
  std::string problem_;
};

// A JSON value as a log line may show it: a number or a short text as it stands, a long text cut
// short, an array or object by its size only (their contents may be large or nested without end).
std::string DescribeJson(const nlohmann::json& value);

// The JSON number as a 32-bit signed integer, or false when it is none (a float, a text, or
// a value out of range).
bool JsonToInt(const nlohmann::json& value, int& out);

// Reads every object of the top-level array field `key` with `read`. An entry that `read`
// rejects is logged ("<file>: <entry>: <problem>; the entry is skipped") and the others are
// kept; past the first few, the rest are counted in one line. False, with `problem` set, only
// when the file has no such array at all.
bool ReadEachEntry(const nlohmann::json& json, std::string_view key, std::string_view file, std::string& problem,
                   const std::function<bool(JsonFields& entry)>& read);

}  // namespace game
