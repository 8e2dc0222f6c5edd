// The program and goal fields of the Consult and Save dialogs: two labelled text fields in a column,
// each with an `explorar` button level with it that fills the field from a file chooser. In the
// Consult dialog a program picked or typed brings its goal file along (objetivo_para), and a third
// line takes a goal typed directly.
#pragma once

#include <QString>
#include <QWidget>

#include <string>

class QLineEdit;

namespace interfaz {

class campos_ficheros : public QWidget {
 public:
  // Whether the file chooser picks a file to open (Consult) or a name to save under (Save).
  enum class modo { abrir, guardar };

  campos_ficheros(const std::string& programa, const std::string& objetivo, modo m, QWidget* padre = nullptr);

  QLineEdit* programa() const { return programa_; }
  QLineEdit* objetivo() const { return objetivo_; }
  // Consult's line for a goal typed directly, which then stands for the goal file; null in Save.
  QLineEdit* objetivo_escrito() const { return escrito_; }

  // `cargar` / `guardar`: asks for a file offering the extension "pl"; a chosen path replaces the
  // field's text, a cancelled chooser leaves it.
  void explorar(QLineEdit* campo);

 private:
  // The goal field follows a new program to its goal file, when it has one by the examples' naming.
  void proponer_objetivo();

  QLineEdit* programa_;
  QLineEdit* objetivo_;
  QLineEdit* escrito_ = nullptr;
  modo modo_;
  QString programa_propuesto_;  // the program whose goal was last proposed
};

}  // namespace interfaz
