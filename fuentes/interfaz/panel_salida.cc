/*
 * Turns the pieces of text printed during a build into table rows, each pairing a line with its
 * node numbers. The panel passes the pieces through the line cutter and hands the result to its
 * model, which replaces its rows in one reset. The table reads cells from the model on demand, and
 * a change of language only refreshes title and headings.
 */
#include "interfaz/panel_salida.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <climits>

#include "dibujo/texto.h"

namespace interfaz {

// Pieces (3, "a") and (5, "b\nc") give "ab" with nodes 3, 5 and then "c" with node 5.
std::vector<linea_salida> lineas_salida(const std::vector<resolucion::printed_text>& piezas) {
  std::vector<linea_salida> lineas;
  linea_salida actual;
  std::string texto;
  auto anotar = [&actual](int nodo) {
    if (std::find(actual.nodos.begin(), actual.nodos.end(), nodo) == actual.nodos.end())
      actual.nodos.push_back(nodo);
  };
  for (const resolucion::printed_text& pieza : piezas) {
    std::string_view resto = pieza.texto;
    for (std::size_t salto; (salto = resto.find('\n')) != std::string_view::npos; resto.remove_prefix(salto + 1)) {
      // Noted even when nothing precedes the break, so an empty line still names its node.
      anotar(pieza.nodo);
      texto.append(resto.substr(0, salto));
      // Converted only once the line is whole, so a UTF-8 character split between two pieces
      // survives.
      actual.texto = QString::fromStdString(texto);
      lineas.push_back(std::move(actual));
      actual = {};
      texto.clear();
    }
    if (!resto.empty()) {
      anotar(pieza.nodo);
      texto.append(resto);
    }
  }
  // Nodes are noted only with pending text, so output ending in a break adds no empty last row.
  if (!actual.nodos.empty()) {
    actual.texto = QString::fromStdString(texto);
    lineas.push_back(std::move(actual));
  }
  return lineas;
}

void modelo_salida::mostrar(std::vector<linea_salida> lineas) {
  beginResetModel();
  lineas_ = std::move(lineas);
  endResetModel();
}

void modelo_salida::rotular() { emit headerDataChanged(Qt::Horizontal, 0, 1); }

int modelo_salida::rowCount(const QModelIndex& padre) const {
  // A valid parent is a cell, which has no children in a flat table.
  return padre.isValid() ? 0 : static_cast<int>(std::min<std::size_t>(lineas_.size(), INT_MAX));
}

int modelo_salida::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : 2; }

QVariant modelo_salida::data(const QModelIndex& indice, int rol) const {
  if (rol != Qt::DisplayRole || !indice.isValid()) return {};
  const linea_salida& linea = lineas_[static_cast<std::size_t>(indice.row())];
  if (indice.column() == 1) return linea.texto;
  QStringList nodos;
  for (int nodo : linea.nodos) nodos << QString::number(nodo);
  return nodos.join(QStringLiteral(", "));
}

QVariant modelo_salida::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (rol != Qt::DisplayRole) return {};
  if (orientacion == Qt::Vertical) return {};
  return dibujo::texto(seccion == 0 ? "salida_nodos" : "salida_texto");
}

panel_salida::panel_salida(QWidget* padre) : QDockWidget(padre), modelo_(this), tabla_(new QTableView(this)) {
  setObjectName(QStringLiteral("salida"));
  tabla_->setModel(&modelo_);
  tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla_->setWordWrap(false);
  tabla_->verticalHeader()->hide();
  // Fixed heights spare the view measuring every row.
  tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tabla_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tabla_->horizontalHeader()->setStretchLastSection(true);
  // Printed text keeps its spacing, as a terminal would show it.
  QFont fija = tabla_->font();
  fija.setStyleHint(QFont::Monospace);
  fija.setFamily(QStringLiteral("DejaVu Sans Mono"));
  tabla_->setFont(fija);
  // Row height comes from the font's metrics, so it follows the font choice.
  tabla_->verticalHeader()->setDefaultSectionSize(QFontMetrics(fija).height() + 4);
  setWidget(tabla_);
  rotular();
}

void panel_salida::mostrar(const std::vector<resolucion::printed_text>& piezas) {
  modelo_.mostrar(lineas_salida(piezas));
}

void panel_salida::rotular() {
  setWindowTitle(dibujo::texto("salida"));
  modelo_.rotular();
}

}  // namespace interfaz
