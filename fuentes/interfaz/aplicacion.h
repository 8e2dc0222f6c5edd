// The program's Qt application: an error that escapes the handling of one event is shown in an
// information box and the event loop goes on with the next event.
#pragma once

#include <QApplication>

namespace interfaz {

class aplicacion : public QApplication {
 public:
  aplicacion(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace interfaz
