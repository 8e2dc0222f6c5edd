// SVG elements for the primitives.
#include "escena/svg_target.h"

#include "escena/medida_texto.h"
#include "escena/vector_number.h"

namespace escena {
namespace {

// Text content with the characters XML reserves escaped, and those it forbids (controls) left out;
// line breaks stay, for a title of several lines.
void append_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
    }
  }
}

}  // namespace

svg_target::svg_target(std::string& out, const rect& area, const recorrido<informacion_arbol>* nodes)
    : out_(out), nodes_(nodes) {
  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  number(area.w);
  out_ += "px\" height=\"";
  number(area.h);
  out_ += "px\" viewBox=\"";
  for (double v : {area.x, area.y, area.w}) {
    number(v);
    out_ += ' ';
  }
  number(area.h);
  out_ += '"';
  // Square ends and bevelled corners, as on the screen.
  attribute("stroke-linecap", "square");
  attribute("stroke-linejoin", "bevel");
  // The face the measure counts with, or any monospaced one: the widths are pinned either way.
  out_ += " font-family=\"'";
  out_ += font_family;
  out_ += "', monospace\" xml:space=\"preserve\">\n<rect";
  attribute("x", area.x);
  attribute("y", area.y);
  attribute("width", area.w);
  attribute("height", area.h);
  attribute("fill", "#ffffff");
  out_ += "/>\n";
}

void svg_target::number(double v) { append_number(out_, v); }

void svg_target::colour(rgb c) {
  static constexpr char digits[] = "0123456789abcdef";
  out_ += '#';
  // Takes four bits at a time from the top of the 24, so 0xff8000 becomes #ff8000.
  for (int shift = 20; shift >= 0; shift -= 4) out_ += digits[(c >> shift) & 0xf];
}

void svg_target::open_attribute(std::string_view name) {
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
}

void svg_target::attribute(std::string_view name, double v) {
  open_attribute(name);
  number(v);
  out_ += '"';
}

void svg_target::attribute(std::string_view name, rgb c) {
  open_attribute(name);
  colour(c);
  out_ += '"';
}

// Nothing is escaped here, so the text must not hold quotes, ampersands or angle brackets; text
// from the drawing goes through append_escaped instead.
void svg_target::attribute(std::string_view name, std::string_view text) {
  open_attribute(name);
  out_ += text;
  out_ += '"';
}

void svg_target::stroke(double pen, rgb c) {
  attribute("stroke", c);
  attribute("stroke-width", pen);
}

// The text's width is the measure's, so that it ends where the layout expects it whatever face the
// viewer has.
void svg_target::text(double x, double baseline, std::string_view line, double points, rgb c) {
  out_ += "<text";
  attribute("x", x);
  attribute("y", baseline);
  attribute("font-size", font_pixels(points));
  attribute("textLength", line_width(line, points));
  attribute("lengthAdjust", "spacingAndGlyphs");
  attribute("fill", c);
  // Browsers collapse the spaces that indent a listing's body lines unless the text element itself
  // says to keep them: the root's xml:space is not inherited there.
  if (line.starts_with(' ') || line.find("  ") != std::string_view::npos) attribute("xml:space", "preserve");
  out_ += '>';
  append_escaped(out_, line);
  out_ += "</text>\n";
}

void svg_target::box(double x, double y, double w, double h, double pen, rgb c) {
  out_ += "<rect";
  attribute("x", x);
  attribute("y", y);
  attribute("width", w);
  attribute("height", h);
  // SVG fills shapes with black unless told otherwise, which would hide what lies under the box.
  attribute("fill", "none");
  stroke(pen, c);
  out_ += "/>\n";
}

void svg_target::circle(double cx, double cy, double d, bool filled, rgb fill, double pen, rgb c) {
  out_ += "<circle";
  attribute("cx", cx);
  attribute("cy", cy);
  attribute("r", d / 2);
  if (filled) attribute("fill", fill);
  else attribute("fill", "none");
  if (pen > 0) stroke(pen, c);
  out_ += "/>\n";
}

void svg_target::line(point a, point b, double pen, rgb c) {
  out_ += "<line";
  attribute("x1", a.x);
  attribute("y1", a.y);
  attribute("x2", b.x);
  attribute("y2", b.y);
  stroke(pen, c);
  out_ += "/>\n";
}

void svg_target::triangle(point a, point b, point c, rgb fill) {
  out_ += "<polygon points=\"";
  for (const point& p : {a, b, c}) {
    number(p.x);
    out_ += ',';
    number(p.y);
    out_ += ' ';
  }
  // The loop leaves a space after the last pair; the closing quote of the points attribute takes
  // its place.
  out_.back() = '"';
  attribute("fill", fill);
  out_ += "/>\n";
}

void svg_target::begin_node(std::int32_t node) {
  out_ += "<g";
  attribute("data-node", static_cast<double>(node));
  const informacion_arbol* item = nodes_ ? nodes_->elemento(node) : nullptr;
  if (!item) {
    out_ += ">\n";
    return;
  }
  attribute("data-kind", resolucion::nombre(item->tipo_nodo));
  attribute("data-parent", static_cast<double>(item->referencia_padre ? item->referencia_padre->numero_nodo : 0));
  out_ += "><title>";
  append_escaped(out_, item->texto_completo());
  out_ += "</title>\n";
}

void svg_target::end_node() { out_ += "</g>\n"; }

// To be called once, after the last primitive: the destructor does not close the svg element.
void svg_target::finish() { out_ += "</svg>\n"; }

}  // namespace escena
