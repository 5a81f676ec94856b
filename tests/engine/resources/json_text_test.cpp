/*
 * Checks ParseJsonText against the JSON library's own parser: a text goes through both, and they
 * must agree on whether it is JSON and, if it is, on the value. ExpectReadAsLibrary parses and
 * compares the verdicts, then hands the two values to ExpectSame, which walks them side by side.
 * One test feeds it chosen texts, the other the .json files under the assets folder. No results
 * are written down, so a text can be added without working out its value.
 */
#include "engine/resources/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

using nlohmann::json;

// Equal values of equal kinds all the way down: the library's own == takes 1, 1u and 1.0 as one.
void ExpectSame(const json& got, const json& want, const std::string& where) {
  // The branches below read both values as the kind of want, so a mismatch has to end this call.
  // It ends only this one: the caller goes on to the neighbouring values.
  ASSERT_EQ(got.type(), want.type()) << where;
  if (want.is_object()) {
    // With equal sizes, finding each wanted key also proves that got has no extra ones.
    ASSERT_EQ(got.size(), want.size()) << where;
    for (const auto& [key, value] : want.items()) {
      ASSERT_TRUE(got.contains(key)) << where << "/" << key;
      ExpectSame(got.at(key), value, where + "/" + key);
    }
  } else if (want.is_array()) {
    ASSERT_EQ(got.size(), want.size()) << where;
    for (std::size_t i = 0; i < want.size(); ++i) ExpectSame(got[i], want[i], where + "/" + std::to_string(i));
  } else if (want.is_number_float()) {
    // Bit for bit, so that -0.0 and 0.0 differ too.
    EXPECT_EQ(got.dump(), want.dump()) << where;
    EXPECT_EQ(std::signbit(got.get<double>()), std::signbit(want.get<double>())) << where;
  } else {
    EXPECT_EQ(got, want) << where;
  }
}

void ExpectReadAsLibrary(const std::string& text, const std::string& name) {
  SCOPED_TRACE(name);
  // The false turns exceptions off, so a text that is not JSON comes back as a discarded value
  // that can be compared.
  const json want = json::parse(text, nullptr, false);
  const json got = ParseJsonText(text);
  ASSERT_EQ(got.is_discarded(), want.is_discarded());
  if (!want.is_discarded()) ExpectSame(got, want, "");
}

TEST(JsonText, ReadsEveryTextAsTheLibraryDoes) {
  const std::string deep = std::string(200, '[') + "1" + std::string(200, ']');
  const std::string texts[] = {
      // plain values and their kinds
      R"({"a": 1, "b": -2, "c": 0, "d": -0, "e": 1.5, "f": -0.0, "g": 2e3, "h": 1E-2, "i": 0.1})",
      R"([true, false, null, "text", [], {}, [[]], {"x": {}}])",
      R"({"big": 18446744073709551615, "small": -9223372036854775808, "past": 18446744073709551616})",
      R"({"under": -9223372036854775809, "float": 1e400, "tiny": 1e-400, "many": 0.30000000000000004})",
      " \t\r\n{ \"spaced\" : [ 1 , 2 ] } \n",
      "123",
      "\"alone\"",
      "true",
      // UTF-8 characters of two, three and four bytes
      "{\"k\": \"\xed\x95\x9c\xea\xb8\x80 \xc3\xa9 \xf0\x9f\x98\x80\"}",
      "\"\xe2\x82\xac\"",
      // ill-formed UTF-8: overlong forms, a surrogate, past U+10FFFF, a cut sequence, lone bytes
      "\"\xc0\xaf\"",
      "\"\xe0\x80\xaf\"",
      "\"\xed\xa0\x80\"",
      "\"\xf4\x90\x80\x80\"",
      "\"\xf0\x8f\xbf\xbf\"",
      "\"\xe2\x82\"",
      "\"\x80\"",
      "\"\xf5\x80\x80\x80\"",
      // what the plain reader leaves to the library
      R"({"escaped": "a\"b\\c\/d\n\u00e9\ud83d\ude00"})",
      R"({"twice": 1, "twice": 2})",
      R"({"b": 1, "a": 2, "c": 3, "a": 4})",
      R"({"c": 1, "a": 2, "b": 3, "d": {"z": 1, "y": 2}})",
      "\xef\xbb\xbf{\"bom\": 1}",
      deep,
      // not JSON
      "",
      " ",
      "{",
      "[1,]",
      "{\"a\":1,}",
      "{\"a\" 1}",
      "01",
      "-",
      "1.",
      ".5",
      "1e",
      "+1",
      "tru",
      "nul",
      "{} {}",
      "[1 2]",
      "\"open",
      "{\"a\":\"line\nbreak\"}",
      "{\"a\":\"bad \xff byte\"}",
      "[1]x",
      "{'a': 1}",
  };
  // Cutting the name at 60 bytes keeps the deeply nested text from filling a failure message.
  for (const std::string& text : texts) ExpectReadAsLibrary(text, text.substr(0, 60));
  // The length is given because a string built from the literal alone would end at the zero byte
  // and test a plain [1].
  ExpectReadAsLibrary(std::string("[1]\0", 4), "a zero byte after the value");
}

TEST(JsonText, ReadsEveryDataFileOfTheGameAsTheLibraryDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LUMORA_SOURCE_DIR "/assets")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ExpectReadAsLibrary(text.str(), entry.path().string());
    ++files;
  }
  // Keeps the test from passing on a folder where the loop found next to nothing to compare.
  EXPECT_GT(files, 20);
}

}  // namespace
}  // namespace engine
