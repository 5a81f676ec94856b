#pragma once
// UTF-8 text counted in characters (code points) rather than bytes: character limits, carets and
// the width a label needs.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Bytes of the sequence that starts with `lead` (1 for a byte that starts none).
std::size_t Utf8SequenceLength(unsigned char lead);
int Utf8Length(std::string_view text);
// The first `characters` characters of `text`.
std::string_view Utf8Prefix(std::string_view text, int characters);
void Utf8RemoveLast(std::string& text);

}  // namespace engine
