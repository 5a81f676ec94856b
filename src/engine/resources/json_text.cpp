#include "engine/resources/json_text.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace engine {
namespace {

using nlohmann::json;

// A recursive reader of the plain form; Fail() sends the whole text to the library instead.
class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Read(json& out) {
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  // Deeper texts go to the library, which reads them without recursing.
  static constexpr int kDeepest = 64;

  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool Literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool Value(json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        out = true;
        return Literal("true");
      case 'f':
        out = false;
        return Literal("false");
      case 'n':
        out = nullptr;
        return Literal("null");
      default:
        return Number(out);
    }
  }

  // Takes `c` when it comes next.
  bool Take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  // A bracketed list split by commas, its opening bracket next; `item` reads one entry.
  template <class Item>
  bool List(char close, Item item) {
    ++p_;
    SkipSpace();
    if (Take(close)) return true;
    while (true) {
      SkipSpace();
      if (!item()) return false;
      SkipSpace();
      if (Take(close)) return true;
      if (!Take(',')) return false;
    }
  }

  bool Object(json& out, int depth) {
    if (depth > kDeepest) return false;
    // Made by kind: the library's json::object() goes through its initializer-list machinery.
    out = json(json::value_t::object);
    auto& members = out.get_ref<json::object_t&>();
    return List('}', [&] {
      std::string key;
      if (p_ == end_ || *p_ != '"' || !String(key)) return false;
      SkipSpace();
      if (!Take(':')) return false;
      SkipSpace();
      // Keys written in order go in at the end without a search.
      const std::size_t before = members.size();
      const auto it = members.emplace_hint(members.end(), std::move(key), json());
      // A repeated key is left to the library, which decides which value stands.
      return members.size() != before && Value(it->second, depth);
    });
  }

  bool Array(json& out, int depth) {
    if (depth > kDeepest) return false;
    out = json(json::value_t::array);
    auto& items = out.get_ref<json::array_t&>();
    return List(']', [&] { return Value(items.emplace_back(), depth); });
  }

  // Without escapes only: a string with one goes to the library. Other characters are taken
  // where they are well-formed UTF-8, as the library takes them.
  bool String(std::string& out) {
    const char* start = ++p_;
    while (p_ != end_ && *p_ != '"') {
      const auto c = static_cast<unsigned char>(*p_);
      if (c < 0x20 || c == '\\') return false;
      if (c < 0x80) {
        ++p_;
      } else if (!Utf8()) {
        return false;
      }
    }
    if (p_ == end_) return false;
    out.assign(start, p_);
    ++p_;
    return true;
  }

  // One multi-byte character: its lead byte fixes the length and the range of its second byte.
  bool Utf8() {
    const auto lead = static_cast<unsigned char>(*p_);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (end_ - p_ < length) return false;
    for (int i = 1; i < length; ++i) {
      const auto c = static_cast<unsigned char>(p_[i]);
      if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return false;
    }
    p_ += length;
    return true;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  bool Digits() {
    if (p_ == end_ || !IsDigit(*p_)) return false;
    while (p_ != end_ && IsDigit(*p_)) ++p_;
    return true;
  }

  // Integers as the library keeps them (negative signed, others unsigned), the rest as double;
  // a number out of range is left to the library.
  bool Number(json& out) {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
      if (p_ != end_ && IsDigit(*p_)) return false;
    } else {
      Digits();
    }
    bool whole = true;
    if (Take('.')) {
      whole = false;
      if (!Digits()) return false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      whole = false;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!Digits()) return false;
    }
    if (whole && negative) {
      std::int64_t value = 0;
      const auto [ptr, ec] = std::from_chars(start, p_, value);
      if (ec != std::errc() || ptr != p_) return false;
      out = value;
    } else if (whole) {
      std::uint64_t value = 0;
      const auto [ptr, ec] = std::from_chars(start, p_, value);
      if (ec != std::errc() || ptr != p_) return false;
      out = value;
    } else {
      double value = 0;
      const auto [ptr, ec] = std::from_chars(start, p_, value);
      if (ec != std::errc() || ptr != p_) return false;
      out = value;
    }
    return true;
  }

  const char* p_;
  const char* end_;
};

}  // namespace

nlohmann::json ParseJsonText(std::string_view text) {
  json value;
  if (PlainReader(text).Read(value)) return value;
  return json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace engine
