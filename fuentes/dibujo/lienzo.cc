// The canvas widget: scroll range and zoom, painting of the visible area, the mouse.
#include "dibujo/lienzo.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "dibujo/qpainter_target.h"
#include "dibujo/trama_target.h"
#include "dibujo/vista_general.h"
#include "escena/render.h"

namespace dibujo {
namespace {

constexpr double min_zoom = 1e-5;
constexpr double max_zoom = 8.0;
constexpr double zoom_step = 1.25;
// Below this zoom the picture is set pixel by pixel: texts would be a few pixels high, and a whole
// large tree may be in view.
constexpr double raster_zoom = 0.3;
// The picture of the whole drawing that views zoomed out further than it are reduced from: its most
// pixels across and down (the two directions scale apart, as trees are far wider than tall).
constexpr double whole_picture_width = 8192, whole_picture_height = 1024;
// Below this zoom the texts are bars: a node looked for is shown at life size.
constexpr double legible_zoom = 0.5;

}  // namespace

// The viewport is declared opaque because paint_view fills its whole area itself. Mouse tracking
// delivers moves with no button held, which the hover cursor depends on.
lienzo::lienzo(QWidget* parent) : QAbstractScrollArea(parent), overview_(new vista_general(*this)) {
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
}

lienzo::~lienzo() = default;

// To be called after the scene changes: the cached picture must be dropped or far zooms would go
// on showing the old drawing.
void lienzo::changed() {
  whole_picture_ = QImage();
  fit_scroll_range();
  viewport()->update();
  overview_->scene_changed();
}

// Scroll values are screen pixels; dividing by the zoom gives canvas units. A value of 300 at zoom
// 0.5 is canvas position 600.
QPointF lienzo::origin() const {
  return {horizontalScrollBar()->value() / zoom_, verticalScrollBar()->value() / zoom_};
}

escena::rect lienzo::visible_area() const {
  QPointF o = origin();
  return {o.x(), o.y(), viewport()->width() / zoom_, viewport()->height() / zoom_};
}

void lienzo::fit_scroll_range() {
  const escena::rect area = drawing_area();
  QSize view = viewport()->size();
  // Scroll bars count in int: a drawing wider than that is cut at the limit rather than overflowing.
  constexpr double limit = std::numeric_limits<int>::max() / 2;
  auto low = [&](double v) { return static_cast<int>(std::clamp(std::floor(v * zoom_), -limit, limit)); };
  auto high = [&](double v, int page) {
    return static_cast<int>(std::clamp(std::ceil(v * zoom_), -limit, limit)) - page;
  };
  horizontalScrollBar()->setRange(low(area.x), std::max(low(area.x), high(area.right(), view.width())));
  verticalScrollBar()->setRange(low(area.y), std::max(low(area.y), high(area.bottom(), view.height())));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setPageStep(view.height());
  place_overview();
}

// Zooms so that the canvas point under anchor stays under it. With zoom 1, scroll 100 and anchor
// 50 that point is 150; a factor of 1.25 gives 150 * 1.25 - 50 = 137.5, rounded to 138.
void lienzo::zoom_by(double factor, QPointF anchor) {
  const double zoom = std::clamp(zoom_ * factor, min_zoom, max_zoom);
  // Must be worked out before zoom_ changes, as origin() divides by it.
  const QPointF fixed = origin() + anchor / zoom_;
  zoom_ = zoom;
  // The new range has to be set before the values, because a scroll bar clamps a value to its
  // current range.
  fit_scroll_range();
  horizontalScrollBar()->setValue(static_cast<int>(std::lround(fixed.x() * zoom_ - anchor.x())));
  verticalScrollBar()->setValue(static_cast<int>(std::lround(fixed.y() * zoom_ - anchor.y())));
  // Asked for explicitly: the scroll values may come out unchanged, and then no scrolling triggers
  // a repaint.
  viewport()->update();
}

void lienzo::zoom_in() { zoom_by(zoom_step, QRectF(viewport()->rect()).center()); }

void lienzo::zoom_out() { zoom_by(1 / zoom_step, QRectF(viewport()->rect()).center()); }

void lienzo::fit_all() {
  const escena::rect area = drawing_area();
  QSize view = viewport()->size();
  if (area.w <= 0 || area.h <= 0 || view.isEmpty()) return;
  // The scroll range is whole pixels: a little room keeps the last row and column in view.
  zoom_ = std::clamp(std::min((view.width() - 2) / area.w, (view.height() - 2) / area.h), min_zoom, max_zoom);
  fit_scroll_range();
  horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
  verticalScrollBar()->setValue(verticalScrollBar()->minimum());
  viewport()->update();
}

void lienzo::show_area(const escena::rect& area, bool legible) {
  if (!isVisible()) {
    pending_show_ = area;
    return;
  }
  pending_show_.reset();
  if (legible && zoom_ < legible_zoom) {
    zoom_ = 1.0;
    fit_scroll_range();
    viewport()->update();
    centre_on({area.x + area.w / 2, area.y + area.h / 2});
    return;
  }
  const escena::rect seen = visible_area();
  if (area.x >= seen.x && area.right() <= seen.right() && area.y >= seen.y && area.bottom() <= seen.bottom())
    return;
  centre_on({area.x + area.w / 2, area.y + area.h / 2});
}

void lienzo::centre_on(QPointF canvas_point) {
  horizontalScrollBar()->setValue(
      static_cast<int>(std::lround(canvas_point.x() * zoom_ - viewport()->width() / 2.0)));
  verticalScrollBar()->setValue(
      static_cast<int>(std::lround(canvas_point.y() * zoom_ - viewport()->height() / 2.0)));
}

void lienzo::set_highlight(std::optional<escena::rect> area) {
  highlight_ = area;
  viewport()->update();
}

std::int32_t lienzo::hit_at(QPointF viewport_point) const {
  QPointF at = origin() + viewport_point / zoom_;
  // Over the pinned area where it is drawn now, the point is one of its own.
  if (const QPointF shift = pinned_shift(); !shift.isNull()) {
    const QPointF there = at - shift;
    if (pinned_->holds(there.x(), there.y())) return scene_.hit(there.x(), there.y());
  }
  return scene_.hit(at.x(), at.y());
}

void lienzo::set_pinned(std::optional<escena::rect> area, std::optional<escena::rect> focus) {
  pinned_ = area;
  pinned_focus_ = area ? focus : std::nullopt;
  place_overview();
  viewport()->update();
}

QPointF lienzo::pinned_shift() const {
  // Far out the whole tree is in view, and the listing with it.
  if (!pinned_ || zoom_ < raster_zoom) return {};
  const escena::rect seen = visible_area();
  // Kept at the left edge; at the top while it fits, else scrolled until its end reaches the bottom.
  const double dx = std::max(0.0, seen.x - pinned_->x);
  double dy = std::max(0.0, std::min(seen.y - pinned_->y, seen.bottom() - pinned_->bottom()));
  // A listing taller than the view scrolls on its own until the focused clause is in view.
  if (pinned_focus_ && pinned_->h > seen.h) {
    if (pinned_focus_->bottom() + dy > seen.bottom()) dy = seen.bottom() - pinned_focus_->bottom();
    if (pinned_focus_->y + dy < seen.y) dy = seen.y - pinned_focus_->y;
  }
  return {dx, dy};
}

QRectF lienzo::pinned_panel() const {
  const QPointF shift = pinned_shift();
  if (shift.isNull()) return {};
  const QPointF o = origin();
  return {(pinned_->x + shift.x() - o.x()) * zoom_, (pinned_->y + shift.y() - o.y()) * zoom_, pinned_->w * zoom_,
          pinned_->h * zoom_};
}

// Empty when nothing is hit or no hover_text_ function is set; the cursor and the tooltip both go
// by this text.
QString lienzo::hover_text_at(QPointF viewport_point) const {
  std::int32_t id = hit_at(viewport_point);
  return id >= 0 && hover_text_ ? hover_text_(id) : QString();
}

bool lienzo::overview_shown() const { return overview_->isVisible(); }

escena::rect lienzo::drawing_area() const {
  // The picture always holds the canvas origin, and everything drawn, wherever it lies.
  escena::rect area{0.0, 0.0, 0.0, 0.0};
  if (auto b = scene_.bounds()) area = area.united(*b);
  return area;
}

std::pair<double, double> lienzo::whole_picture_scale() const {
  const escena::rect whole = drawing_area();
  return {whole.w > 0 ? std::min(raster_zoom, whole_picture_width / whole.w) : raster_zoom,
          whole.h > 0 ? std::min(raster_zoom, whole_picture_height / whole.h) : raster_zoom};
}

const QImage& lienzo::whole_picture() const {
  if (whole_picture_.isNull()) {
    const escena::rect whole = drawing_area();
    const auto [sx, sy] = whole_picture_scale();
    whole_picture_ = QImage(std::max(1, static_cast<int>(std::ceil(whole.w * sx))),
                            std::max(1, static_cast<int>(std::ceil(whole.h * sy))), QImage::Format_RGB32);
    whole_picture_.fill(Qt::white);
    trama_target target(whole_picture_, whole.x, whole.y, sx, sy);
    target.draw(scene_, whole);
  }
  return whole_picture_;
}

void lienzo::redraw_overview() { overview_->redraw_map(); }

void lienzo::place_overview() { overview_->place(); }

void lienzo::paint_view(QPainter& painter, const QRect& device_area) const {
  painter.fillRect(device_area, Qt::white);
  QPointF o = origin();
  const escena::rect area{o.x() + device_area.x() / zoom_, o.y() + device_area.y() / zoom_,
                          device_area.width() / zoom_, device_area.height() / zoom_};
  if (zoom_ < raster_zoom && zoom_ <= whole_picture_scale().first && zoom_ <= whole_picture_scale().second) {
    // So far out the view is a reduction of the picture of the whole drawing, drawn once.
    const escena::rect whole = drawing_area();
    const auto [sx, sy] = whole_picture_scale();
    painter.drawImage(QRectF(device_area), whole_picture(),
                      QRectF((area.x - whole.x) * sx, (area.y - whole.y) * sy, area.w * sx, area.h * sy));
  } else if (zoom_ < raster_zoom) {
    QImage image(device_area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    trama_target target(image, area.x, area.y, zoom_, zoom_);
    target.draw(scene_, area);
    painter.drawImage(device_area.topLeft(), image);
  } else {
    painter.save();
    painter.scale(zoom_, zoom_);
    qpainter_target target(painter, true, {o.x(), o.y()});
    escena::render(scene_, target, area);
    painter.restore();
  }
  if (const QRectF panel = pinned_panel(); !panel.isEmpty()) {
    // The pinned area on a panel of its own, over the drawing.
    const QPointF shift = pinned_shift();
    painter.save();
    // Translucent: the tree text it covers still shows through, for the user to scroll it out.
    painter.fillRect(panel, QColor(255, 255, 255, 215));
    // The listing where it stands is no tree text: hidden outright, not seen doubled.
    const QRectF standing((pinned_->x - o.x()) * zoom_, (pinned_->y - o.y()) * zoom_, pinned_->w * zoom_,
                          pinned_->h * zoom_);
    painter.fillRect(panel.intersected(standing), Qt::white);
    painter.setPen(QPen(QColor(190, 190, 190), 1));
    painter.drawLine(panel.topRight(), panel.bottomRight());
    if (shift.y() != 0) painter.drawLine(panel.bottomLeft(), panel.bottomRight());
    painter.setClipRect(panel);
    painter.scale(zoom_, zoom_);
    qpainter_target target(painter, true, {o.x() - shift.x(), o.y() - shift.y()});
    escena::render(scene_, target, *pinned_);
    painter.restore();
  }
  if (highlight_) {
    constexpr double margin = 4.0;
    QRectF box((highlight_->x - o.x()) * zoom_ - margin, (highlight_->y - o.y()) * zoom_ - margin,
               highlight_->w * zoom_ + 2 * margin, highlight_->h * zoom_ + 2 * margin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 140, 0), 3));
    painter.setBrush(QColor(255, 200, 0, 60));
    painter.drawRoundedRect(box, 4, 4);
  }
}

// Goes through the same paint_view as the screen, so the image matches what the viewport shows,
// highlight included.
QImage lienzo::grab_view() const {
  QImage image(viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  paint_view(painter, image.rect());
  return image;
}

void lienzo::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  paint_view(painter, event->rect());
}

void lienzo::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The page size follows the viewport, so the scroll range has to be worked out again after each
  // resize.
  fit_scroll_range();
  if (pending_show_ && isVisible()) show_area(*pending_show_);
}

void lienzo::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  fit_scroll_range();
  if (pending_show_) show_area(*pending_show_);
}

void lienzo::scrollContentsBy(int, int) {
  viewport()->update();
  place_overview();  // the corner clear of the drawing moves with it
}

// This event takes the place of the second press, so press_ stays unset and the release that
// follows emits no further clicked.
void lienzo::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    return;
  }
  std::int32_t id = hit_at(event->position());
  if (id >= 0) emit double_clicked(id);
}

void lienzo::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  // Remembers the pointer and the scroll position together; whether this is a click or a drag is
  // settled by later moves.
  press_ = event->position().toPoint();
  press_scroll_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
  dragged_ = false;
}

void lienzo::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (press_ && (event->buttons() & Qt::LeftButton)) {
    if (!dragged_ && (at - *press_).manhattanLength() >= QApplication::startDragDistance()) {
      dragged_ = true;
      viewport()->setCursor(Qt::ClosedHandCursor);
    }
    if (dragged_) {
      const QPoint moved = at - *press_;
      horizontalScrollBar()->setValue(press_scroll_.x() - moved.x());
      verticalScrollBar()->setValue(press_scroll_.y() - moved.y());
    }
    return;
  }
  // Hovering: the pointing hand over what a double click opens.
  if (hover_text_at(at).isEmpty()) viewport()->unsetCursor();
  else viewport()->setCursor(Qt::PointingHandCursor);
}

void lienzo::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !press_) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  press_.reset();
  // A drag ends here without a click, so moving the view does not select the node under the
  // pointer.
  if (dragged_) {
    viewport()->unsetCursor();
    dragged_ = false;
    return;
  }
  // Also sent for empty canvas, with a negative id, so receivers must check it.
  emit clicked(hit_at(event->position()));
}

void lienzo::wheelEvent(QWheelEvent* event) {
  const QPoint delta = event->angleDelta();
  // Falls back on the sideways delta when there is no vertical one, so either kind of wheel
  // movement can zoom or scroll across.
  const int amount = delta.y() != 0 ? delta.y() : delta.x();
  if (event->modifiers() & Qt::ControlModifier) {
    // One notch of a wheel (120) is one zoom step.
    zoom_by(std::pow(zoom_step, amount / 120.0), event->position());
  } else if (event->modifiers() & Qt::ShiftModifier) {
    // A positive amount scrolls left, just as it scrolls up on the vertical bar.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - amount);
  } else {
    // The base class scrolls vertically and settles acceptance itself, hence the return before
    // accept().
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  event->accept();
}

bool lienzo::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = hover_text_at(help->pos());
    if (text.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), text, viewport());
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace dibujo
