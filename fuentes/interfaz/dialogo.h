// The common frame of the program's dialogs: modal, centred on the main window, titled from the
// language table, items one below the other and a row of buttons under them. Closing destroys
// nothing the caller owns; each opening builds a fresh dialog from the current settings.
#pragma once

#include <QDialog>

#include <functional>
#include <string_view>

class QBoxLayout;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace interfaz {

class dialogo : public QDialog {
 public:
  dialogo(QWidget* ventana, std::string_view clave_titulo);

  void add_item(QWidget* item);
  void add_item(QLayout* item);
  // A button labelled with the text of `clave` that runs `accion` (a chain that closes the dialog
  // itself when it reaches its end). The default button is the one Return runs in a text field.
  QPushButton* add_button(std::string_view clave, std::function<void()> accion, bool por_defecto = false);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QVBoxLayout* items_;
  QHBoxLayout* botones_;
};

}  // namespace interfaz
