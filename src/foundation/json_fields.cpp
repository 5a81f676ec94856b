/*
 * A JsonFields wraps one JSON value and keeps a single problem text, which doubles as its state:
 * once it is set, the typed readers fail without looking further. They all go through Field, which
 * finds the key, and then check the type themselves before writing the result. A caller can so
 * chain reads with && or test only the last one. ReadEachEntry builds on this with one reader for
 * the file's top level and a fresh one for each array element, so a bad entry does not affect the
 * next.
 */
#include "foundation/json_fields.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"

namespace game {

std::string DescribeJson(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::array:
      return value.empty() ? "an empty array" : "an array of " + std::to_string(value.size()) + " elements";
    case nlohmann::json::value_t::object:
      return value.empty() ? "an empty object" : "an object of " + std::to_string(value.size()) + " fields";
    case nlohmann::json::value_t::string:
      return engine::QuotedExcerpt(value.get_ref<const std::string&>());
    default:
      // Numbers, true, false and null are short.
      return value.dump();
  }
}

bool JsonToInt(const nlohmann::json& value, int& out) {
  // The unsigned case has to come first, because is_number_integer is also true for unsigned
  // numbers. Read as int64_t, 18446744073709551615 would become -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
  }
  return false;
}

// Only a reference to the value is kept, so the JSON must outlive this reader. A value that is not
// an object counts as a problem from the start, which makes every later typed read fail.
JsonFields::JsonFields(const nlohmann::json& value, std::string path) : value_(value), path_(std::move(path)) {
  if (!value_.is_object()) {
    problem_ = (path_.empty() ? std::string("the file") : path_) + " is not a JSON object";
  }
}

std::string JsonFields::EntryName(std::string_view key) const {
  if (path_.empty()) return std::string(key);
  return path_ + "." + std::string(key);
}

bool JsonFields::Fail(std::string_view entry, std::string_view problem) {
  // Later problems are dropped, since the first one is usually the cause of the rest.
  if (problem_.empty()) problem_ = std::string(entry) + ": " + std::string(problem);
  return false;
}

bool JsonFields::Adopt(const JsonFields& inner) {
  // An inner reader without a problem leaves this one Ok, although the result is still false.
  if (problem_.empty()) problem_ = inner.Problem();
  return false;
}

// Returns a pointer into the document, or nullptr with the problem already recorded, so callers
// just return false. A field holding null counts as present and fails the caller's type check
// instead.
const nlohmann::json* JsonFields::Field(std::string_view key, std::string_view expected) {
  if (!Ok()) return nullptr;
  const auto it = value_.find(key);
  if (it == value_.end()) {
    Fail(EntryName(key), "missing (expected " + std::string(expected) + ")");
    return nullptr;
  }
  return &*it;
}

bool JsonFields::Int(std::string_view key, int& out) {
  const nlohmann::json* field = Field(key, "a 32-bit integer");
  if (!field) return false;
  if (!JsonToInt(*field, out))
    return Fail(EntryName(key), "is " + DescribeJson(*field) + ", expected a 32-bit integer");
  return true;
}

bool JsonFields::Float(std::string_view key, float& out) {
  const nlohmann::json* field = Field(key, "a number");
  if (!field) return false;
  if (!field->is_number()) return Fail(EntryName(key), "is " + DescribeJson(*field) + ", expected a number");
  out = field->get<float>();
  return true;
}

bool JsonFields::Bool(std::string_view key, bool& out) {
  const nlohmann::json* field = Field(key, "true or false");
  if (!field) return false;
  if (!field->is_boolean()) return Fail(EntryName(key), "is " + DescribeJson(*field) + ", expected true or false");
  out = field->get<bool>();
  return true;
}

bool JsonFields::Text(std::string_view key, std::string& out) {
  const nlohmann::json* field = Field(key, "a text");
  if (!field) return false;
  if (!field->is_string()) return Fail(EntryName(key), "is " + DescribeJson(*field) + ", expected a text");
  out = field->get<std::string>();
  return true;
}

bool JsonFields::IntArray(std::string_view key, std::vector<int>& out) {
  const nlohmann::json* field = Field(key, "an array of integers");
  if (!field) return false;
  if (!field->is_array()) return Fail(EntryName(key), "is not an array of integers");
  // Elements are gathered in a local list and moved out only at the end, so a bad one leaves the
  // caller's list as it was. For [1, 2, "x"] under "tiles" at the top level, the problem names
  // "tiles[2]".
  std::vector<int> values;
  values.reserve(field->size());
  for (std::size_t i = 0; i < field->size(); ++i) {
    int v = 0;
    if (!JsonToInt((*field)[i], v)) {
      return Fail(EntryName(key) + "[" + std::to_string(i) + "]",
                  "is " + DescribeJson((*field)[i]) + ", expected a 32-bit integer");
    }
    values.push_back(v);
  }
  out = std::move(values);
  return true;
}

bool JsonFields::TextArray(std::string_view key, std::vector<std::string>& out) {
  const nlohmann::json* field = Field(key, "an array of texts");
  if (!field) return false;
  if (!field->is_array()) return Fail(EntryName(key), "is not an array of texts");
  std::vector<std::string> values;
  values.reserve(field->size());
  for (std::size_t i = 0; i < field->size(); ++i) {
    if (!(*field)[i].is_string()) {
      return Fail(EntryName(key) + "[" + std::to_string(i) + "]",
                  "is " + DescribeJson((*field)[i]) + ", expected a text");
    }
    values.push_back((*field)[i].get<std::string>());
  }
  out = std::move(values);
  return true;
}

// The elements are not checked here. The pointer refers into the document and is valid only as
// long as that is.
const nlohmann::json* JsonFields::Array(std::string_view key) {
  const nlohmann::json* field = Field(key, "an array");
  if (!field) return nullptr;
  if (!field->is_array()) {
    Fail(EntryName(key), "is not an array");
    return nullptr;
  }
  return field;
}

bool JsonFields::Has(std::string_view key) const {
  return Find(key) != nullptr;
}

const nlohmann::json* JsonFields::Find(std::string_view key) const {
  // Looks at the value itself and not at Ok(), so optional fields can still be found after a
  // problem was recorded.
  if (!value_.is_object()) return nullptr;
  const auto it = value_.find(key);
  return it == value_.end() ? nullptr : &*it;
}

bool JsonFields::OnlyKeys(std::initializer_list<std::string_view> known) {
  if (!Ok()) return false;
  for (const auto& [key, value] : value_.items()) {
    bool listed = false;
    for (std::string_view k : known) listed = listed || k == key;
    // The key comes from the file and may be very long, so only an excerpt of it goes into the
    // message.
    if (!listed) return Fail(EntryName(engine::Excerpt(key)), "is not a field here");
  }
  return true;
}

bool ReadEachEntry(const nlohmann::json& json, std::string_view key, std::string_view file, std::string& problem,
                   const std::function<bool(JsonFields& entry)>& read) {
  JsonFields top(json, "");
  const nlohmann::json* entries = top.Array(key);
  // An empty array passes this test: nothing is read and the result is true.
  if (!entries) {
    problem = top.Problem();
    return false;
  }
  engine::BoundedLog log(engine::LogLevel::Error, std::string(file));
  for (std::size_t i = 0; i < entries->size(); ++i) {
    JsonFields entry((*entries)[i], std::string(key) + "[" + std::to_string(i) + "]");
    // Ok() is tested first so that `read` never sees an element that is not an object. The log
    // line takes its text from the entry, so `read` should record a problem there with Fail or
    // Adopt before returning false.
    if (!entry.Ok() || !read(entry)) log.Write(std::string(file) + ": " + entry.Problem() + "; the entry is skipped");
  }
  return true;
}

}  // namespace game
