// The canvas: a scrollable, zoomable picture that shows a scene (escena.h). It paints only what meets
// the visible area, through the one drawing routine; below a legible size texts become bars, and a
// picture far smaller than life is set pixel by pixel. The mouse pans by dragging, zooms with Ctrl and
// the wheel, scrolls sideways with Shift and the wheel; a click or double click on a tagged graphical is
// reported, and hovering one shows what a double click on it would open. Pictures larger than the
// window get an overview in a corner. An area can be pinned so that it stays in view (the listing).
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "escena/escena.h"

namespace dibujo {

class vista_general;

class lienzo : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit lienzo(QWidget* parent = nullptr);
  ~lienzo() override;

  escena::escena& scene() { return scene_; }
  const escena::escena& scene() const { return scene_; }

  // To be called after the scene changed: fits the scroll range to the drawing and repaints. Cheap;
  // a long run of additions calls it once at the end.
  void changed();

  // The canvas point shown at the top-left corner of the viewport.
  QPointF origin() const;
  // The canvas area the viewport shows.
  escena::rect visible_area() const;
  // Viewport pixels per canvas pixel.
  double zoom() const { return zoom_; }

  // Zooms by `factor`, keeping the canvas point under `anchor` (viewport pixels) where it is.
  void zoom_by(double factor, QPointF anchor);
  void zoom_in();
  void zoom_out();
  // The zoom at which the whole drawing fits the viewport, the drawing's top-left corner at the top-left.
  void fit_all();

  // Brings `area` (canvas pixels) into view: when it is not wholly visible it is centred. Before the
  // canvas is first shown the request waits until it is. With `legible`, a view zoomed out too far to
  // read is first brought back to life size.
  void show_area(const escena::rect& area, bool legible = false);
  // Centres the view on a canvas point.
  void centre_on(QPointF canvas_point);

  // A highlight drawn round a canvas area, over the drawing (a found node); none with nullopt.
  void set_highlight(std::optional<escena::rect> area);

  // A canvas area that stays in view (the program listing, whose clauses the arc labels number):
  // scrolled off to the left or the top, it is drawn at the viewport's edge over the drawing, and
  // clicks there reach it. None with nullopt.
  void set_pinned(std::optional<escena::rect> area);
  // How far (canvas pixels) the pinned area is moved into view now; zero while it is where it stands.
  QPointF pinned_shift() const;
  // Where (viewport pixels) the pinned area is drawn over the drawing now; empty while it is not.
  QRectF pinned_panel() const;

  // What hovering a tagged graphical says (what a double click on it opens); empty for nothing.
  void set_hover_text(std::function<QString(std::int32_t graphical_id)> hover_text) {
    hover_text_ = std::move(hover_text);
  }
  // The hover text at a viewport point, and whether the cursor there is the pointing hand.
  QString hover_text_at(QPointF viewport_point) const;

  // Whether the overview is shown (the drawing is larger than the viewport at the current zoom).
  bool overview_shown() const;
  // Redraws the overview's map now, not a moment after the last change.
  void redraw_overview();

  // The canvas area of the drawing: everything drawn, and the canvas origin.
  escena::rect drawing_area() const;
  // A picture of the whole drawing area, pixels set directly (see trama_target), drawn when first
  // asked for after a change: far-out views and the overview are reduced from it.
  const QImage& whole_picture() const;

  // Paints the visible part of the canvas, as the screen shows it, onto an image of the viewport's
  // size.
  QImage grab_view() const;

 signals:
  // A double click of the left button without modifiers on a tagged graphical.
  void double_clicked(std::int32_t graphical_id);
  // A click (pressed and released without dragging) of the left button: on a tagged graphical, or
  // elsewhere (-1).
  void clicked(std::int32_t graphical_id);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void paint_view(QPainter& painter, const QRect& device_area) const;
  void fit_scroll_range();
  void place_overview();
  std::int32_t hit_at(QPointF viewport_point) const;
  // Pixels per canvas pixel, across and down, of the picture of the whole drawing.
  std::pair<double, double> whole_picture_scale() const;

  escena::escena scene_;
  mutable QImage whole_picture_;  // drawn when first needed after a change
  double zoom_ = 1.0;
  std::optional<escena::rect> highlight_;
  std::optional<escena::rect> pinned_;
  std::optional<escena::rect> pending_show_;  // a show_area made before the canvas was shown
  std::function<QString(std::int32_t)> hover_text_;
  // A drag with the left button: where it started, the scroll position then, and whether it moved.
  std::optional<QPoint> press_;
  QPoint press_scroll_;
  bool dragged_ = false;
  vista_general* overview_;
};

}  // namespace dibujo
