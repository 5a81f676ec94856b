/*
 * Steps through UTF-8 by the length each lead byte announces, without checking the bytes that
 * follow.
 */
#include "engine/core/utf8.h"

#include <algorithm>

namespace engine {

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

int Utf8Length(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); i += Utf8SequenceLength(static_cast<unsigned char>(text[i]))) ++count;
  return count;
}

std::string_view Utf8Prefix(std::string_view text, int characters) {
  std::size_t i = 0;
  for (int n = 0; n < characters && i < text.size(); ++n) i += Utf8SequenceLength(static_cast<unsigned char>(text[i]));
  // A sequence cut off at the end can carry the index past the text, hence the limit.
  return text.substr(0, std::min(i, text.size()));
}

// Backs over continuation bytes to the lead byte, so a two-byte character goes whole; empty text
// stays empty.
void Utf8RemoveLast(std::string& text) {
  std::size_t end = text.size();
  while (end > 0) {
    --end;
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) break;
  }
  text.erase(end);
}

}  // namespace engine
