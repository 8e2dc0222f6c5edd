// The overview: a small map of the whole drawing in the corner of the canvas that covers least of the
// drawing (most often none), with the rectangle the canvas shows; a click or a drag on it moves the view there.
// Shown only while the drawing is larger than the window. The map is redrawn a moment after the drawing changes,
// not at every change, so that stepping through a large tree does not redraw it node by node.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "escena/indice_espacial.h"

namespace dibujo {

class lienzo;

class vista_general : public QWidget {
 public:
  explicit vista_general(lienzo& canvas);

  // The drawing changed: the map is to be redrawn (soon, once for a run of changes).
  void scene_changed();
  // Shows or hides the overview and puts it in its corner, after a change of size, zoom, scroll or
  // drawing.
  void place();

  // Redraws the map now.
  void redraw_map();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  escena::rect drawing() const;
  QSize map_size() const;
  void jump(QPointF at);

  lienzo& canvas_;
  QImage map_;
  escena::rect mapped_;  // the canvas area the map was drawn from
  QTimer redraw_;
};

}  // namespace dibujo
