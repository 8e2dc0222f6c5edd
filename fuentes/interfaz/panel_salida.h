// The "Salida" panel: what the output predicates printed during the last build, line by line,
// each line with the nodes whose steps printed it. A dockable panel of the main window; its table
// is a view on the lines, so a build that printed a million lines shows them without delay.
#pragma once

#include <QAbstractTableModel>
#include <QDockWidget>

#include <vector>

#include "resolucion/display_tree.h"

class QTableView;

namespace interfaz {

// A printed line and the nodes that printed its pieces, in order, each once.
struct linea_salida {
  std::vector<int> nodos;
  QString texto;
};

// The pieces joined and cut at their line breaks; a last line without its break counts as well.
std::vector<linea_salida> lineas_salida(const std::vector<resolucion::printed_text>& piezas);

class modelo_salida : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void mostrar(std::vector<linea_salida> lineas);
  // The column headings follow the language table.
  void rotular();

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

 private:
  std::vector<linea_salida> lineas_;
};

class panel_salida : public QDockWidget {
 public:
  explicit panel_salida(QWidget* padre);

  // Shows the output of the build just made.
  void mostrar(const std::vector<resolucion::printed_text>& piezas);
  // Title and headings in the current language.
  void rotular();

  const modelo_salida& modelo() const { return modelo_; }

 private:
  modelo_salida modelo_;
  QTableView* tabla_;
};

}  // namespace interfaz
