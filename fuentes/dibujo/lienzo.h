// The canvas: a scrollable picture that shows a scene (escena.h). It paints only what meets the visible
// area, through the one drawing routine, and reports double clicks on tagged graphicals.
#pragma once

#include <QAbstractScrollArea>
#include <cstdint>

#include "escena/escena.h"

namespace dibujo {

class lienzo : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit lienzo(QWidget* parent = nullptr);

  escena& scene() { return scene_; }
  const escena& scene() const { return scene_; }

  // To be called after the scene changed: fits the scroll range to the drawing and repaints. Cheap;
  // a long run of additions calls it once at the end.
  void changed();

  // The canvas point shown at the top-left corner of the viewport.
  QPointF origin() const;

  // Paints the visible part of the canvas, as the screen shows it, onto an image of the viewport's
  // size.
  QImage grab_view() const;

 signals:
  // A double click of the left button without modifiers on a tagged graphical.
  void double_clicked(std::int32_t graphical_id);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void paint_view(QPainter& painter, const QRect& device_area) const;
  void fit_scroll_range();

  escena scene_;
  dibujo::rect range_;  // the canvas area the scroll bars cover
};

}  // namespace dibujo
