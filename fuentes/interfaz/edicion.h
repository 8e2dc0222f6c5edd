// The Edit dialog: the program and goal files in two text editors; confirming writes back what the
// user changed (nothing else) and builds and draws the tree again. It opens large enough for the
// files' whole lines, or at the size the user last gave it.
#pragma once

#include <memory>

#include "interfaz/dialogo.h"

class QPlainTextEdit;

namespace configuracion {
struct informacion_general;
}  // namespace configuracion

namespace interfaz {

class myapp;

class edicion : public dialogo {
 public:
  // The dialog with both files loaded, or nothing when one cannot be read (reported already).
  static std::unique_ptr<edicion> abrir(myapp& app, configuracion::informacion_general& infoG);

  QPlainTextEdit& editor_programa() { return *programa_; }
  QPlainTextEdit& editor_objetivo() { return *objetivo_; }

  // The `completar` chain or, with `solo_raiz`, the `iniciar` chain.
  void completar(bool solo_raiz);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  // Each file's text and whether it was UTF-8, so that a saved file keeps its encoding.
  struct contenido {
    QString texto;
    bool utf8 = true;
  };

  edicion(myapp& app, configuracion::informacion_general& infoG, const contenido& programa,
          const contenido& objetivo);
  // `salvar`: writes an editor's text to its file only when the user changed it.
  bool salvar(QPlainTextEdit& editor, bool utf8, const std::string& ruta);

  myapp& app_;
  configuracion::informacion_general& infoG_;
  QPlainTextEdit* programa_;
  QPlainTextEdit* objetivo_;
  bool programa_utf8_;
  bool objetivo_utf8_;
};

}  // namespace interfaz
