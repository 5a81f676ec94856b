#pragma once
// Outside text (a file's value, a command-line argument, a stored key) made fit for one line of
// a log or an error message: control characters are shown as escapes, so a value cannot start a
// line of its own, and a long text is cut after a number of characters.

#include <string>
#include <string_view>

namespace engine {

inline constexpr int kExcerptCharacters = 80;

// `text` with control characters escaped ("\n", "\x1b"), cut after `characters` characters with
// "..." and the full length in bytes appended when it is longer.
std::string Excerpt(std::string_view text, int characters = kExcerptCharacters);

// `text` in double quotes, as it stands (for names and paths the program itself made).
std::string Quoted(std::string_view text);

// The excerpt in double quotes.
std::string QuotedExcerpt(std::string_view text, int characters = kExcerptCharacters);

}  // namespace engine
