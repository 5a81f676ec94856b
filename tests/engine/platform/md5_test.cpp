#include "engine/platform/md5.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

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
  };
  for (const auto& c : cases) EXPECT_EQ(Md5Hex(c.input), c.digest) << c.input;
}

}  // namespace
}  // namespace engine
