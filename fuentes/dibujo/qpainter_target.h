// The painter target of the screen and of Qt's printing: draws the primitives with a QPainter.
#pragma once

#include <QFont>
#include <QPainter>

#include "escena/painter_target.h"

namespace dibujo {

class qpainter_target : public escena::painter_target {
 public:
  // Draws on `painter` in canvas pixels mapped by its current transform, `origin` first moved to the
  // painter's (0, 0): a canvas hundreds of millions of pixels wide is beyond what Qt places texts at. On
  // the screen (`bars`) a text that would come out too small to read is drawn as a bar where its line
  // stands; a print keeps them.
  explicit qpainter_target(QPainter& painter, bool bars = false, escena::point origin = {});

  void text(double x, double baseline, std::string_view line, double points, escena::rgb colour) override;
  void box(double x, double y, double w, double h, double pen, escena::rgb colour) override;
  void circle(double cx, double cy, double d, bool filled, escena::rgb fill, double pen,
              escena::rgb colour) override;
  void line(escena::point a, escena::point b, double pen, escena::rgb colour) override;
  void triangle(escena::point a, escena::point b, escena::point c, escena::rgb colour) override;

 private:
  const QFont& font_for(double points);

  QPointF at(double x, double y) const { return {x - origin_.x, y - origin_.y}; }

  QPainter& painter_;
  escena::point origin_;
  double scale_;  // device pixels per canvas pixel; infinite when texts are always drawn
  QFont font_;
  double font_points_ = -1.0;
};

// The face of medida_texto.h at `points`, sized in the painter's units (canvas pixels).
QFont canvas_font(double points);

}  // namespace dibujo
