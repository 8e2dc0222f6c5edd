// SVG elements for the primitives.
#include "escena/svg_target.h"

#include <charconv>
#include <cmath>

#include "escena/medida_texto.h"

namespace dibujo {
namespace {

// Text content with the characters XML reserves escaped, and those it forbids (controls) left out.
void append_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
}

}  // namespace

svg_target::svg_target(std::string& out, const rect& area) : out_(out) {
  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  number(area.w);
  out_ += "px\" height=\"";
  number(area.h);
  out_ += "px\" viewBox=\"";
  number(area.x);
  out_ += ' ';
  number(area.y);
  out_ += ' ';
  number(area.w);
  out_ += ' ';
  number(area.h);
  // Square ends and bevelled corners, as on the screen.
  out_ += "\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" font-family=\"";
  out_ += font_family;
  out_ += ", monospace\" xml:space=\"preserve\">\n<rect x=\"";
  number(area.x);
  out_ += "\" y=\"";
  number(area.y);
  out_ += "\" width=\"";
  number(area.w);
  out_ += "\" height=\"";
  number(area.h);
  out_ += "\" fill=\"#ffffff\"/>\n";
}

void svg_target::number(double v) {
  char buffer[32];
  // Two decimals are finer than any screen or printer needs.
  const double rounded = std::round(v * 100) / 100;
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  while (text.ends_with('0')) text.remove_suffix(1);
  if (text.ends_with('.')) text.remove_suffix(1);
  out_ += text == "-0" ? "0" : text;
}

void svg_target::colour(rgb c) {
  static constexpr char digits[] = "0123456789abcdef";
  out_ += '#';
  for (int shift = 20; shift >= 0; shift -= 4) out_ += digits[(c >> shift) & 0xf];
}

// The text's width is the measure's, so that it ends where the layout expects it whatever face the
// viewer has.
void svg_target::text(double x, double baseline, std::string_view line, double points, rgb c) {
  out_ += "<text x=\"";
  number(x);
  out_ += "\" y=\"";
  number(baseline);
  out_ += "\" font-size=\"";
  number(font_pixels(points));
  out_ += "\" textLength=\"";
  number(line_width(line, points));
  out_ += "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"";
  colour(c);
  out_ += "\">";
  append_escaped(out_, line);
  out_ += "</text>\n";
}

void svg_target::box(double x, double y, double w, double h, double pen, rgb c) {
  out_ += "<rect x=\"";
  number(x);
  out_ += "\" y=\"";
  number(y);
  out_ += "\" width=\"";
  number(w);
  out_ += "\" height=\"";
  number(h);
  out_ += "\" fill=\"none\" stroke=\"";
  colour(c);
  out_ += "\" stroke-width=\"";
  number(pen);
  out_ += "\"/>\n";
}

void svg_target::circle(double cx, double cy, double d, bool filled, rgb fill, double pen, rgb c) {
  out_ += "<circle cx=\"";
  number(cx);
  out_ += "\" cy=\"";
  number(cy);
  out_ += "\" r=\"";
  number(d / 2);
  out_ += "\" fill=\"";
  if (filled)
    colour(fill);
  else
    out_ += "none";
  if (pen > 0) {
    out_ += "\" stroke=\"";
    colour(c);
    out_ += "\" stroke-width=\"";
    number(pen);
  }
  out_ += "\"/>\n";
}

void svg_target::line(point a, point b, double pen, rgb c) {
  out_ += "<line x1=\"";
  number(a.x);
  out_ += "\" y1=\"";
  number(a.y);
  out_ += "\" x2=\"";
  number(b.x);
  out_ += "\" y2=\"";
  number(b.y);
  out_ += "\" stroke=\"";
  colour(c);
  out_ += "\" stroke-width=\"";
  number(pen);
  out_ += "\"/>\n";
}

void svg_target::triangle(point a, point b, point c, rgb fill) {
  out_ += "<polygon points=\"";
  for (const point& p : {a, b, c}) {
    number(p.x);
    out_ += ',';
    number(p.y);
    out_ += ' ';
  }
  out_.back() = '"';
  out_ += " fill=\"";
  colour(fill);
  out_ += "\"/>\n";
}

void svg_target::finish() { out_ += "</svg>\n"; }

}  // namespace dibujo
