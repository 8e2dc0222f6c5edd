// The single-key commands of the canvas. Each binding first changes its setting, whatever the
// window's `activacion`, and then runs its follow-up, most of which wait for a built tree.
#pragma once

#include <QObject>

class QKeyEvent;

namespace interfaz {

class myapp;

// Runs the binding of a key press; false when the key is not bound.
bool pulsar(myapp& app, const QKeyEvent& event);

// Sends the key presses of the canvas to `pulsar`.
class teclado : public QObject {
 public:
  explicit teclado(myapp& app) : app_(app) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  myapp& app_;
};

}  // namespace interfaz
