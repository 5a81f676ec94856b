/*
 * Checks which font FontLibrary settles on and what it logs when the choice falls short: a font
 * for all three scripts by default, otherwise what a given list of paths can offer. The tests open
 * real files of the system, so their results depend on the fonts installed there.
 */
#include "engine/sdl/font_library.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace engine::sdl {
namespace {

TEST(FontLibrary, FindsAFontThatDrawsLatinKoreanAndJapanese) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.HasFont()) << "fonts-wqy-zenhei is installed by scripts/deps.sh";
  TTF_Font* font = fonts.FontOrNull(24);
  ASSERT_NE(font, nullptr);
  for (Uint32 codepoint : {Uint32{'W'}, Uint32{0xD55C}, Uint32{0x30B2}}) {  // W, Hangul "han", Katakana "ge"
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, codepoint)) << std::hex << codepoint;
  }
  SurfacePtr text(TTF_RenderUTF8_Blended(font, "Stage 한국 ゲーム", SDL_Color{255, 255, 255, 255}));
  ASSERT_NE(text, nullptr);
  // A loose lower bound, since the exact width depends on the font found.
  EXPECT_GT(text->w, 100);
  EXPECT_EQ(fonts.FontOrNull(24), font) << "a size is opened once";
}

TEST(FontLibrary, NoUsableFileIsLoggedAndDrawsNoText) {
  LogCapture log;
  // One path leads nowhere and the other to a file that is no font.
  FontLibrary fonts({"/nonexistent/font.ttf", "/etc/hostname"});
  EXPECT_FALSE(fonts.HasFont());
  EXPECT_EQ(fonts.FontOrNull(20), nullptr);
  EXPECT_TRUE(log.Contains("no usable font file")) << "the log says what is missing";
  EXPECT_TRUE(log.Contains("texts are not drawn"));
}

TEST(FontLibrary, ALatinOnlyFontIsUsedWithAWarning) {
  LogCapture log;
  FontLibrary fonts({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
  EXPECT_TRUE(fonts.HasFont());
  EXPECT_TRUE(log.Contains("no font with Korean and Japanese glyphs"));
}

}  // namespace
}  // namespace engine::sdl
