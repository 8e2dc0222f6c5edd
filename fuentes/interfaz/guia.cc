/*
 * Finds the Markdown guide for a language and shows it in a window that does not block the main
 * one. The window is known by its object name: a second call finds it among the main window's
 * children and raises it, otherwise a new one is built. Closing destroys the window, so the next
 * call starts afresh in the language then in use.
 */
#include "interfaz/guia.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <string>

#include "configuracion/idioma.h"
#include "dibujo/texto.h"
#include "interfaz/informar.h"
#include "interfaz/textos_valores.h"

namespace interfaz {

configuracion::data_lookup guide_file(std::string_view code) {
  constexpr std::string_view spanish = "docs/guia.md";
  if (code == "es") return configuracion::buscar_dato(spanish);
  // For the code "en" this looks for docs/guia.en.md. A failed lookup is dropped, so a report of a
  // missing guide lists the places searched for the Spanish one.
  if (configuracion::data_lookup translated = configuracion::buscar_dato("docs/guia." + std::string(code) + ".md");
      translated.found)
    return translated;
  return configuracion::buscar_dato(spanish);
}

void mostrar_guia(QWidget* ventana) {
  if (auto* abierta = ventana->findChild<QWidget*>(QStringLiteral("guia"))) {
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
  auto* marco = new QWidget(ventana, Qt::Window);
  marco->setObjectName(QStringLiteral("guia"));
  marco->setAttribute(Qt::WA_DeleteOnClose);
  marco->setWindowTitle(titulo_de_menu("guia_menu"));
  auto* navegador = new QTextBrowser(marco);
  navegador->setOpenExternalLinks(true);
  // The path is made absolute because the browser resolves the guide's relative links and pictures
  // against its source.
  navegador->setSource(QUrl::fromLocalFile(QString::fromStdString(std::filesystem::absolute(guia.file).string())),
                       QTextDocument::MarkdownResource);
  // A way to close it of its own: without a window manager there is no title bar to do it.
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, marco);
  QObject::connect(botones, &QDialogButtonBox::rejected, marco, &QWidget::close);
  for (const QKeySequence& tecla : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* cerrar = new QShortcut(tecla, marco);
    QObject::connect(cerrar, &QShortcut::activated, marco, &QWidget::close);
  }
  auto* columna = new QVBoxLayout(marco);
  columna->addWidget(navegador);
  columna->addWidget(botones);
  // Over the middle of the main window, as large as fits.
  const QRect pantalla = ventana->screen()->availableGeometry();
  // On a screen with 1280 x 720 free, the window becomes 960 x 720.
  QRect sitio(QPoint(0, 0), QSize(960, 760).boundedTo(pantalla.size()));
  sitio.moveCenter(ventana->isVisible() ? ventana->frameGeometry().center() : pantalla.center());
  // The + 1 is there because QRect::right() is left + width - 1: on a screen from 0 to 1919, a
  // window 960 wide may start anywhere from 0 to 960. The size was bounded to the screen first, so
  // the lower limit never exceeds the upper one, as std::clamp requires.
  sitio.moveTopLeft(QPoint(std::clamp(sitio.left(), pantalla.left(), pantalla.right() - sitio.width() + 1),
                           std::clamp(sitio.top(), pantalla.top(), pantalla.bottom() - sitio.height() + 1)));
  marco->setGeometry(sitio);
  marco->show();
  marco->activateWindow();  // its keys work at once
}

}  // namespace interfaz
