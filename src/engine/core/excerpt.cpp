/*
 * Builds one-line, length-limited versions of text for messages. Excerpt walks the text by UTF-8
 * sequence, so the cut falls between characters, and QuotedExcerpt wraps its result in quotes.
 */
#include "engine/core/excerpt.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/utf8.h"

namespace engine {

std::string Excerpt(std::string_view text, int characters) {
  std::string shown;
  std::size_t i = 0;
  // An escape counts as one character though it prints as more: "ab", a newline and "cd" cut at 3
  // gives ab\n... (5 bytes).
  for (int n = 0; i < text.size() && n < characters; ++n) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f) {
      switch (byte) {
        case '\n':
          shown += "\\n";
          break;
        case '\r':
          shown += "\\r";
          break;
        case '\t':
          shown += "\\t";
          break;
        default: {
          // Room for the backslash, the x, two hex digits and the terminator.
          char escape[5];
          std::snprintf(escape, sizeof escape, "\\x%02x", byte);
          shown += escape;
        }
      }
      ++i;
      continue;
    }
    // A sequence broken off at the end of the text is limited to the bytes that remain.
    const std::size_t length = std::min(Utf8SequenceLength(byte), text.size() - i);
    shown.append(text.substr(i, length));
    i += length;
  }
  if (i < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

std::string QuotedExcerpt(std::string_view text, int characters) {
  return Quoted(Excerpt(text, characters));
}

}  // namespace engine
