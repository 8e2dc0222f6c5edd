// The overview in the canvas's corner.
#include "dibujo/vista_general.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "dibujo/lienzo.h"

namespace dibujo {
namespace {

constexpr int max_width = 240, max_height = 160, min_side = 48, margin = 10;
constexpr int redraw_delay_ms = 250;

}  // namespace

vista_general::vista_general(lienzo& canvas) : QWidget(canvas.viewport()), canvas_(canvas) {
  setObjectName(QStringLiteral("vista_general"));
  hide();
  setCursor(Qt::CrossCursor);
  redraw_.setSingleShot(true);
  redraw_.setInterval(redraw_delay_ms);
  QObject::connect(&redraw_, &QTimer::timeout, this, [this] { redraw_map(); });
}

escena::rect vista_general::drawing() const { return canvas_.drawing_area(); }

// The drawing's proportions, within bounds: a very wide or tall tree gets a strip that can still be
// pointed at.
QSize vista_general::map_size() const {
  const escena::rect area = drawing();
  if (area.w <= 0 || area.h <= 0) return {min_side, min_side};
  const double s = std::min(max_width / area.w, max_height / area.h);
  return {std::max(min_side, static_cast<int>(area.w * s)), std::max(min_side, static_cast<int>(area.h * s))};
}

void vista_general::scene_changed() {
  // Started once for a run of changes: the map follows at most a few times a second.
  if (!redraw_.isActive()) redraw_.start();
  place();
}

void vista_general::place() {
  const escena::rect area = drawing();
  const QSize view = canvas_.viewport()->size();
  const bool larger = area.w * canvas_.zoom() > view.width() || area.h * canvas_.zoom() > view.height();
  const QSize size = map_size();
  // Left out when it would cover much of a small window.
  if (!larger || view.width() < 3 * size.width() || view.height() < 2 * size.height()) {
    hide();
    return;
  }
  // In the corner that covers least of the drawing (most often one that covers none of it), bottom
  // right among equals.
  const int left = margin, right = view.width() - size.width() - margin;
  const int top = margin, bottom = view.height() - size.height() - margin;
  const QPointF origin = canvas_.origin();
  const double zoom = canvas_.zoom();
  QPoint best;
  long best_covered = -1;
  for (const QPoint corner :
       {QPoint(right, bottom), QPoint(left, bottom), QPoint(right, top), QPoint(left, top)}) {
    const escena::rect under{origin.x() + corner.x() / zoom, origin.y() + corner.y() / zoom, size.width() / zoom,
                             size.height() / zoom};
    long covered = canvas_.scene().count_in(under);
    // Never over the listing kept in view while another corner will do.
    if (canvas_.pinned_panel().intersects(QRectF(corner, size))) covered += 1'000'000;
    if (best_covered < 0 || covered < best_covered) {
      best = corner;
      best_covered = covered;
    }
    if (covered == 0) break;
  }
  setGeometry(best.x(), best.y(), size.width(), size.height());
  if (isHidden()) {
    show();
    if (map_.isNull()) redraw_map();
  }
  update();
}

void vista_general::redraw_map() {
  redraw_.stop();
  mapped_ = drawing();
  // Averaged down, so that thin arcs still show.
  map_ = canvas_.whole_picture().scaled(map_size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  update();
}

void vista_general::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(rect(), map_);
  // The part of the drawing the canvas shows.
  if (mapped_.w <= 0 || mapped_.h <= 0) return;
  const double sx = width() / mapped_.w, sy = height() / mapped_.h;
  const escena::rect seen = canvas_.visible_area();
  QRectF shown((seen.x - mapped_.x) * sx, (seen.y - mapped_.y) * sy, std::max(2.0, seen.w * sx),
               std::max(2.0, seen.h * sy));
  painter.setPen(QPen(QColor(255, 140, 0), 2));
  painter.setBrush(QColor(255, 200, 0, 50));
  painter.drawRect(shown.intersected(QRectF(rect()).adjusted(1, 1, -1, -1)));
  painter.setPen(QPen(Qt::gray, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void vista_general::jump(QPointF at) {
  if (mapped_.w <= 0 || mapped_.h <= 0) return;
  canvas_.centre_on({mapped_.x + at.x() * mapped_.w / width(), mapped_.y + at.y() * mapped_.h / height()});
}

void vista_general::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) jump(event->position());
}

void vista_general::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) jump(event->position());
}

}  // namespace dibujo
