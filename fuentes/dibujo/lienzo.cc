// The canvas widget: scroll range, painting of the visible area, double clicks.
#include "dibujo/lienzo.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "dibujo/qpainter_target.h"
#include "escena/render.h"

namespace dibujo {

lienzo::lienzo(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
}

void lienzo::changed() {
  fit_scroll_range();
  viewport()->update();
}

QPointF lienzo::origin() const {
  return {static_cast<double>(horizontalScrollBar()->value()),
          static_cast<double>(verticalScrollBar()->value())};
}

void lienzo::fit_scroll_range() {
  // The picture always holds the canvas origin, and everything drawn, wherever it lies.
  dibujo::rect area{0.0, 0.0, 0.0, 0.0};
  if (auto b = scene_.bounds()) area = area.united(*b);
  range_ = area;
  QSize view = viewport()->size();
  // Scroll bars count in int: a drawing wider than that is cut at the limit rather than overflowing.
  constexpr double limit = std::numeric_limits<int>::max() / 2;
  auto low = [&](double v) { return static_cast<int>(std::clamp(std::floor(v), -limit, limit)); };
  auto high = [&](double v, int page) { return static_cast<int>(std::clamp(std::ceil(v), -limit, limit)) - page; };
  horizontalScrollBar()->setRange(low(area.x), std::max(low(area.x), high(area.right(), view.width())));
  verticalScrollBar()->setRange(low(area.y), std::max(low(area.y), high(area.bottom(), view.height())));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setPageStep(view.height());
}

void lienzo::paint_view(QPainter& painter, const QRect& device_area) const {
  painter.fillRect(device_area, Qt::white);
  QPointF o = origin();
  painter.translate(-o);
  qpainter_target target(painter);
  dibujo::render(scene_, target,
         {o.x() + device_area.x(), o.y() + device_area.y(), static_cast<double>(device_area.width()),
          static_cast<double>(device_area.height())});
}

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
  fit_scroll_range();
}

void lienzo::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    return;
  }
  QPointF at = event->position() + origin();
  std::int32_t id = scene_.hit(at.x(), at.y());
  if (id >= 0) emit double_clicked(id);
}

}  // namespace dibujo
