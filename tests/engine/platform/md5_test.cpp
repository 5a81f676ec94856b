#include "engine/platform/md5.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// "abc...zabc..." of `length` letters.
std::string Alphabet(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>('a' + i % 26));
  return text;
}

TEST(Md5Hex, MatchesKnownDigests) {
  struct Case {
    std::string input;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      // Bytes as they are: an embedded NUL and UTF-8 text.
      {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
      {"스테이지", "7cddfafd9696095436c845596809cd55"},
      // Lengths round the 64-byte block, where the padding takes one block or two.
      {Alphabet(55), "0d7ae056b2f015cd7dc67494efd658f1"},
      {Alphabet(56), "31fcfb5165169eb55898e7e4cf34d19a"},
      {Alphabet(63), "1b30c0670c15e7da3c2ba7bce77ebe99"},
      {Alphabet(64), "a2eaf6295c32adc403865fd96a2f182b"},
      {Alphabet(65), "eba2cce0ca8df47e62414a736b3105a2"},
      {Alphabet(1000), "303fb697b589019cb3edba04b794e575"},
  };
  for (const auto& c : cases) EXPECT_EQ(Md5Hex(c.input), c.digest) << c.input;
}

}  // namespace
}  // namespace engine
