/*
 * Turns single entries of a JSON object into engine values for the effect loaders. Each reader
 * looks its key up through JsonFields, checks the value's type and range, and assigns to the
 * caller's variable only after the whole value has passed. Problems gather in the JsonFields
 * object, and once one is recorded the later readers mostly step aside, so a caller can run many
 * in a row and ask f.Ok() at the end. Numbers, curves and gradients go through one shared number
 * check, and colours through one shared parser.
 */
#include "effects/effect_fields.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace game::effect_data {
namespace {

// The range is tested on the double, before the cast, so a huge number such as 1e300 is refused
// instead of overflowing the float. `out` is untouched on failure.
bool Number(const nlohmann::json& value, float& out) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > kLargest) return false;
  out = static_cast<float>(v);
  return true;
}

// Reads an array of `count` numbers (any count from `least` to `most`).
bool Numbers(JsonFields& f, std::string_view key, std::size_t least, std::size_t most, std::vector<float>& out) {
  // The key must be present, because the result of Find is used without a null test; OptVector and
  // OptVector2 ask f.Has first.
  const nlohmann::json* field = f.Find(key);
  if (!field->is_array() || field->size() < least || field->size() > most) {
    return f.Fail(f.EntryName(key), "is " + DescribeJson(*field) + ", expected " + std::to_string(least) + " to " +
                                        std::to_string(most) + " numbers");
  }
  out.clear();
  for (std::size_t i = 0; i < field->size(); ++i) {
    float v = 0.f;
    // The limits are written out in this message, so they must change together with kLargest.
    if (!Number((*field)[i], v)) return f.Fail(Element(f, key, i), "is not a number from -10000 to 10000");
    out.push_back(v);
  }
  return true;
}

// Gives 0 to 15, or -1 for a character that is no hex digit; ParseColor relies on the negative
// value to refuse the text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#ff8000" has 7 characters, so the loop runs three times and gives 1, 128 / 255 (about 0.502)
// and 0, while alpha keeps its preset 1. With 9 characters a fourth pass reads alpha from the last
// two. `out` is written only after every digit has passed.
bool ParseColor(const nlohmann::json& value, engine::Color& out) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int hi = HexDigit(text[1 + i * 2]);
    const int lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace

std::string Element(const JsonFields& f, std::string_view key, std::size_t i) {
  return f.EntryName(key) + "[" + std::to_string(i) + "]";
}

bool OptFloat(JsonFields& f, std::string_view key, float& out, float lo, float hi) {
  const nlohmann::json* field = f.Find(key);
  // A missing key is no problem in itself, but an earlier one in `f` still makes the result false,
  // and the value is then not looked at.
  if (!field || !f.Ok()) return f.Ok();
  float v = 0.f;
  if (!Number(*field, v) || v < lo || v > hi) {
    return f.Fail(f.EntryName(key), "is " + DescribeJson(*field) + ", expected a number from " + std::to_string(lo) +
                                        " to " + std::to_string(hi));
  }
  out = v;
  return true;
}

bool OptInt(JsonFields& f, std::string_view key, int& out, int lo, int hi) {
  const nlohmann::json* field = f.Find(key);
  if (!field || !f.Ok()) return f.Ok();
  int v = 0;
  if (!JsonToInt(*field, v) || v < lo || v > hi) {
    return f.Fail(f.EntryName(key), "is " + DescribeJson(*field) + ", expected an integer from " + std::to_string(lo) +
                                        " to " + std::to_string(hi));
  }
  out = v;
  return true;
}

bool OptBool(JsonFields& f, std::string_view key, bool& out) {
  return !f.Has(key) || f.Bool(key, out);
}

bool OptText(JsonFields& f, std::string_view key, std::string& out) {
  return !f.Has(key) || f.Text(key, out);
}

bool ReadName(JsonFields& f, std::string_view key, std::string& out, bool required) {
  if (!f.Ok()) return false;
  if (!required && !f.Has(key)) return true;
  // Read into a local first, so a name that breaks the rules never reaches `out`.
  std::string name;
  if (!f.Text(key, name)) return false;
  // Without the cast, the bytes of non-ASCII UTF-8 letters would be negative where char is signed
  // and would pass for control characters.
  const bool printable =
      std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
  if (name.empty() || name.size() > kLongestName || !printable) {
    return f.Fail(f.EntryName(key), "is " + DescribeJson(*f.Find(key)) + ", expected a name of 1 to 64 characters");
  }
  out = std::move(name);
  return true;
}

bool OptVector(JsonFields& f, std::string_view key, engine::Vector3& out) {
  if (!f.Has(key) || !f.Ok()) return f.Ok();
  std::vector<float> v;
  if (!Numbers(f, key, 2, 3, v)) return false;
  // For a scale that starts as (1, 1, 1), [2, 3] gives (2, 3, 1) and [2, 3, 4] gives (2, 3, 4).
  out = {v[0], v[1], v.size() > 2 ? v[2] : out.z};
  return true;
}

bool OptVector2(JsonFields& f, std::string_view key, engine::Vector2& out) {
  if (!f.Has(key) || !f.Ok()) return f.Ok();
  std::vector<float> v;
  if (!Numbers(f, key, 2, 2, v)) return false;
  out = {v[0], v[1]};
  return true;
}

bool OptColor(JsonFields& f, std::string_view key, engine::Color& out) {
  const nlohmann::json* field = f.Find(key);
  if (!field || !f.Ok()) return f.Ok();
  if (!ParseColor(*field, out)) {
    return f.Fail(f.EntryName(key), "is " + DescribeJson(*field) + ", expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  }
  return true;
}

bool OptCurve(JsonFields& f, std::string_view key, engine::AnimationCurve& out) {
  const nlohmann::json* field = f.Find(key);
  if (!field || !f.Ok()) return f.Ok();
  if (!field->is_array() || field->empty()) return f.Fail(f.EntryName(key), "is not an array of keys");
  std::vector<engine::Keyframe> keys;
  std::vector<bool> given;
  for (std::size_t i = 0; i < field->size(); ++i) {
    const nlohmann::json& key_ = (*field)[i];
    std::vector<float> v;
    // Once `ok` turns false the inner loop stops, and the return below keeps v[0] and v[1] from
    // being read out of a short key.
    bool ok = key_.is_array() && (key_.size() == 2 || key_.size() == 4);
    for (std::size_t k = 0; ok && k < key_.size(); ++k) {
      float n = 0.f;
      ok = Number(key_[k], n);
      v.push_back(n);
    }
    if (!ok) return f.Fail(Element(f, key, i), "is not a key [time, value] or [time, value, in, out]");
    // Times must rise strictly: two keys at the same time would make the slopes below divide by
    // zero.
    if (!keys.empty() && v[0] <= keys.back().time)
      return f.Fail(Element(f, key, i), "does not come after the key before");
    keys.push_back({v[0], v[1], v.size() == 4 ? v[2] : 0.f, v.size() == 4 ? v[3] : 0.f});
    given.push_back(v.size() == 4);
  }
  // Keys without tangents run straight to their neighbours.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // For [0, 0], [0.5, 2], [1, 1] the middle key gets an in tangent of 2 / 0.5 = 4 and an out
    // tangent of -1 / 0.5 = -2. The first key's in tangent and the last key's out tangent stay 0,
    // having no neighbour there. Tangents given in the file are kept.
    if (given[i]) continue;
    if (i > 0) keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    if (i + 1 < keys.size())
      keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
  }
  out = engine::AnimationCurve(std::move(keys));
  return true;
}

bool OptGradient(JsonFields& f, std::string_view key, engine::Gradient& out) {
  const nlohmann::json* field = f.Find(key);
  if (!field || !f.Ok()) return f.Ok();
  // The nested object has its own JsonFields so that its problems carry the full path; they reach
  // the caller only because `f` adopts them or is failed directly with a name made by `g`.
  JsonFields g(*field, f.EntryName(key));
  if (!g.OnlyKeys({"colors", "alphas"})) return f.Adopt(g);
  std::vector<engine::GradientColorKey> colors;
  std::vector<engine::GradientAlphaKey> alphas;
  if (const nlohmann::json* list = g.Find("colors")) {
    if (!list->is_array()) return f.Fail(g.EntryName("colors"), "is not an array");
    for (std::size_t i = 0; i < list->size(); ++i) {
      const nlohmann::json& entry = (*list)[i];
      engine::GradientColorKey k;
      if (!entry.is_array() || entry.size() != 2 || !ParseColor(entry[0], k.color) || !Number(entry[1], k.time) ||
          k.time < 0.f || k.time > 1.f) {
        return f.Fail(Element(g, "colors", i), "is not a key [\"#rrggbb\", time from 0 to 1]");
      }
      colors.push_back(k);
    }
  }
  if (const nlohmann::json* list = g.Find("alphas")) {
    if (!list->is_array()) return f.Fail(g.EntryName("alphas"), "is not an array");
    for (std::size_t i = 0; i < list->size(); ++i) {
      const nlohmann::json& entry = (*list)[i];
      engine::GradientAlphaKey k;
      if (!entry.is_array() || entry.size() != 2 || !Number(entry[0], k.alpha) || !Number(entry[1], k.time) ||
          k.alpha < 0.f || k.alpha > 1.f || k.time < 0.f || k.time > 1.f) {
        return f.Fail(Element(g, "alphas", i), "is not a key [alpha from 0 to 1, time from 0 to 1]");
      }
      alphas.push_back(k);
    }
  }
  // Both lists are replaced together and only here, so a bad key leaves the old gradient whole. A
  // list missing from the file is passed on empty.
  out.SetKeys(std::move(colors), std::move(alphas));
  return true;
}

}  // namespace game::effect_data
