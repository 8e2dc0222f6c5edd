/*
 * Configures Qt's file dialog, runs it modally and returns the path picked. The filter argument
 * works both ways: it is read before the dialog opens and written only after a choice is accepted.
 */
#include "interfaz/elegir_fichero.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

namespace interfaz {

QString elegir_fichero(QWidget* padre, eleccion_fichero modo, const QString& titulo, const QString& inicial,
                       const QString& filtros, QString* filtro) {
  QFileDialog dialogo(padre, titulo, inicial, filtros);
  const bool abrir = modo == eleccion_fichero::abrir;
  dialogo.setAcceptMode(abrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialogo.setFileMode(abrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (filtro && !filtro->isEmpty()) dialogo.selectNameFilter(*filtro);
  // Qt's own size and column widths cut the size and date columns short: the name takes what the
  // other columns leave.
  const QSize pantalla = (padre ? padre->screen() : QGuiApplication::primaryScreen())->availableGeometry().size();
  // The size is capped at nine tenths of the free screen: 800 by 600 gives 720 by 540.
  dialogo.resize(QSize(900, 560).boundedTo(pantalla * 9 / 10));
  if (auto* detalle = dialogo.findChild<QTreeView*>()) {
    QHeaderView* cabecera = detalle->header();
    cabecera->setStretchLastSection(false);
    cabecera->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise reset column 0, the name.
    cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  // Cancelling returns an empty path and leaves the caller's filter as it was.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  if (filtro) *filtro = dialogo.selectedNameFilter();
  return dialogo.selectedFiles().constFirst();
}

}  // namespace interfaz
