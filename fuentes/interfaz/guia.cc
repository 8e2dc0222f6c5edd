#include "interfaz/guia.h"

#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include <filesystem>
#include <string>

#include "configuracion/idioma.h"
#include "dibujo/texto.h"
#include "interfaz/informar.h"

namespace interfaz {

configuracion::data_lookup guide_file(std::string_view code) {
  constexpr std::string_view spanish = "docs/guia.md";
  if (code == "es") return configuracion::buscar_dato(spanish);
  if (configuracion::data_lookup translated = configuracion::buscar_dato("docs/guia." + std::string(code) + ".md"); translated.found)
    return translated;
  return configuracion::buscar_dato(spanish);
}

void mostrar_guia(QWidget* ventana) {
  if (auto* abierta = ventana->findChild<QTextBrowser*>(QStringLiteral("guia"))) {
    abierta->show();
    abierta->raise();
    abierta->activateWindow();
    return;
  }
  const configuracion::idioma& tabla = configuracion::idioma::instancia();
  const configuracion::data_lookup guia = guide_file(tabla.language_code());
  if (!guia.found) {
    informar(ventana, QString::fromStdString(configuracion::missing_data_message(tabla, guia)));
    return;
  }
  auto* navegador = new QTextBrowser(ventana);
  navegador->setObjectName(QStringLiteral("guia"));
  navegador->setWindowFlag(Qt::Window);
  navegador->setAttribute(Qt::WA_DeleteOnClose);
  // The menu item's label, without the dots that say a window opens.
  navegador->setWindowTitle(dibujo::texto("guia_menu").remove(QRegularExpression(QStringLiteral("[.\\s]+$"))));
  navegador->setOpenExternalLinks(true);
  navegador->setSource(QUrl::fromLocalFile(QString::fromStdString(
                           std::filesystem::absolute(guia.file).string())),
                       QTextDocument::MarkdownResource);
  navegador->resize(QSize(960, 720).boundedTo(ventana->screen()->availableGeometry().size()));
  navegador->show();
}

}  // namespace interfaz
