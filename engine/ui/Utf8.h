#pragma once
// UTF-8 text to code points, for text layout.
#include <string>
#include <string_view>

namespace gw::Utf8 {

// Decodes UTF-8. A malformed, truncated, overlong or surrogate sequence gives one U+FFFD
// and decoding goes on with the next byte, so a bad string never stops a text from drawing.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codepoints);   // code points back to UTF-8

}  // namespace gw::Utf8
