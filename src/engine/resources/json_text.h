#pragma once
// Reads the game's JSON data files. The tables are plain JSON without escapes, and reading
// them with the JSON library's own parser spent most of the start-up's parsing time keeping
// every character for error messages nobody shows; this reader builds the same value directly
// and hands anything it does not take on (escapes, other characters, deep nesting, odd numbers,
// repeated keys, errors) to the library's parser, so every text reads exactly as it did.

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// The value of `text`, as nlohmann::json::parse(text, nullptr, false) reads it: a discarded
// value when the text is not JSON.
nlohmann::json ParseJsonText(std::string_view text);

}  // namespace engine
