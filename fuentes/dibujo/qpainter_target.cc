// Primitives drawn with a QPainter.
#include "dibujo/qpainter_target.h"

#include <QPolygonF>
#include <cmath>
#include <limits>

#include "escena/medida_texto.h"

namespace dibujo {
namespace {

// Turns each primitive into QPainter calls, moving coordinates by the origin and leaving the
// scaling to the painter's transform. Each shape sets the pen and brush it depends on, since the
// painter keeps those of the call before. Texts use a font kept from the last size asked for, or
// become bars when the scale measured at construction makes them too small.
QColor qcolor(escena::rgb colour) { return QColor::fromRgb(colour); }

// The smallest face, in device pixels, whose letters are drawn.
constexpr double legible_pixels = 6.0;

QPen qpen(double width, escena::rgb colour) {
  QPen pen(qcolor(colour));
  pen.setWidthF(width);
  return pen;
}

}  // namespace

QFont canvas_font(double points) {
  QFont font(QString::fromLatin1(escena::font_family));
  font.setStyleHint(QFont::Monospace);
  // Unhinted, so that advances keep the face's design widths, which is what medida_texto.h measures.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  // A pixel size is in the painter's units whatever the device, so printing through a scaling
  // transform keeps the proportions of the screen.
  font.setPixelSize(static_cast<int>(escena::font_pixels(points)));
  return font;
}

// The determinant is the factor on areas, so its root is the one on lengths: a zoom of 0.25 gives
// 0.0625, and the root 0.25 again. Infinity keeps text() from choosing a bar. The scale is read
// once, so a transform set on the painter later does not change it.
qpainter_target::qpainter_target(QPainter& painter, bool bars, escena::point origin)
    : painter_(painter),
      origin_(origin),
      scale_(bars ? std::sqrt(std::abs(painter.transform().determinant()))
                  : std::numeric_limits<double>::infinity()) {
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
}

const QFont& qpainter_target::font_for(double points) {
  if (points != font_points_) {
    font_ = canvas_font(points);
    font_points_ = points;
  }
  return font_;
}

void qpainter_target::text(double x, double baseline, std::string_view line, double points, escena::rgb colour) {
  // A 12-pixel face at scale 0.4 comes to 4.8 device pixels and becomes a bar; at 0.5 it is
  // exactly 6 and is drawn as letters.
  if (escena::font_pixels(points) * scale_ < legible_pixels) {
    const double ascent = escena::line_ascent(points);
    painter_.fillRect(QRectF(at(x, baseline - ascent / 2), QSizeF(escena::line_width(line, points), ascent / 2)),
                      qcolor(colour));
    return;
  }
  painter_.setFont(font_for(points));
  painter_.setPen(qcolor(colour));
  painter_.drawText(at(x, baseline), QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

void qpainter_target::box(double x, double y, double w, double h, double pen, escena::rgb colour) {
  painter_.setPen(qpen(pen, colour));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRectF(at(x, y), QSizeF(w, h)));
}

void qpainter_target::circle(double cx, double cy, double d, bool filled, escena::rgb fill, double pen,
                             escena::rgb colour) {
  // Without a positive width the outline is left out, because Qt draws a pen of width 0 as a
  // one-pixel line.
  painter_.setPen(pen > 0 ? qpen(pen, colour) : QPen(Qt::NoPen));
  painter_.setBrush(filled ? QBrush(qcolor(fill)) : QBrush(Qt::NoBrush));
  painter_.drawEllipse(at(cx, cy), d / 2, d / 2);
}

void qpainter_target::line(escena::point a, escena::point b, double pen, escena::rgb colour) {
  painter_.setPen(qpen(pen, colour));
  painter_.drawLine(at(a.x, a.y), at(b.x, b.y));
}

void qpainter_target::triangle(escena::point a, escena::point b, escena::point c, escena::rgb colour) {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(qcolor(colour));
  QPolygonF polygon{at(a.x, a.y), at(b.x, b.y), at(c.x, c.y)};
  painter_.drawPolygon(polygon);
}

}  // namespace dibujo
