// Any text of the drawing (a goal, an answer, a clause) as TeX that pdflatex typesets in the Computer
// Modern typewriter face with nothing but the base packages: a tree whose atoms hold '%', '\', '{' or
// characters beyond Latin-1 still compiles.
#pragma once

#include <string>
#include <string_view>

namespace escena {

// The macros the escaped texts use, to define before them: a character the face lacks shows as its
// code point in hexadecimal, two rows of digits in a small box, as a viewer shows a missing glyph;
// quotes are the face's upright ones, as the screen's are (slots of OT1 typewriter; under another
// encoding, its plain quotes).
std::string_view tex_text_macros();

// Appends `utf8` as TeX for typewriter type. Letters, digits and plain signs stand as they are, spaces
// as control spaces (so that none is lost), every other ASCII character as its slot of the face
// (\char), which no category code or ligature can change; Latin-1 letters stay UTF-8 for inputenc, a few Latin-1
// signs become their math symbols, and every other character (CJK, Greek, controls, broken UTF-8)
// becomes a missing character's box.
void append_tex(std::string& out, std::string_view utf8);

}  // namespace escena
