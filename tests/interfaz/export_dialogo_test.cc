// The Export dialog (formats, file names, asking before writing over a file), the page-count and print
// dialogs, and tiled printing into a PDF file.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdlib>

#include "dibujo/lienzo.h"
#include "dibujo/texto.h"
#include "escena/escena.h"
#include "interfaz/exportacion.h"
#include "interfaz/impresion.h"
#include "shell_entorno.h"

namespace {

using shell_test::modales;

QAction* file_menu_item(interfaz::myapp& app, const char* clave) {
  for (QAction* a : app.menuBar()->actions()[0]->menu()->actions())
    if (a->text() == dibujo::texto(clave)) return a;
  ADD_FAILURE() << "no menu item " << clave;
  return nullptr;
}

QPushButton* boton(QWidget* dialogo, const char* clave) {
  for (QPushButton* b : dialogo->findChildren<QPushButton*>())
    if (b->text() == dibujo::texto(clave)) return b;
  ADD_FAILURE() << "no button " << clave;
  return nullptr;
}

// True when the shell finds gs on the path. The tiled printing test needs it to turn the PDF into
// images and is skipped without it.
bool have_gs() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

TEST(ExportDialogo, ProposedName) {
  struct example {
    const char* programa;
    const char* carpeta;
    const char* propuesto;
  };
  for (example e : {example{"/usr/share/arbolex/ejemplos/programa.pl", "/home/u/Documentos",
                            "/home/u/Documentos/programa.eps"},
                    {"dir/a.b.pl", "/tmp/", "/tmp/a.b.eps"},
                    {"programa", "/d", "/d/programa.eps"},
                    {"dir.d/programa", "/d", "/d/programa.eps"},
                    {"programa.", "/d", "/d/programa.eps"}}) {
    EXPECT_EQ(interfaz::nombre_exportacion(e.programa, e.carpeta), e.propuesto) << e.programa;
  }
}

// The export is proposed in the documents folder, then in the folder exported into last, and never
// beside the program (the examples may be installed read-only).
TEST(ExportDialogo, ProposedFolderIsTheUsersNotTheData) {
  auto app = shell_test::ventana_arrancada();
  const auto& scene = qobject_cast<dibujo::lienzo*>(app->lienzoArbol())->scene();
  const QString documentos = QDir::homePath() + "/Documents";
  {
    interfaz::exportar_dibujo dialogo(app.get(), "ejemplos/programa.pl", scene, app->recArbol(), app->infoCol());
    EXPECT_EQ(dialogo.nombre_del_fichero()->text(), documentos + "/programa.eps");
    dialogo.nombre_del_fichero()->setText(shell_test::trabajo().filePath("mios/arbol.svg"));
    QDir().mkpath(shell_test::trabajo().filePath("mios"));
    dialogo.aceptar();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
  }
  interfaz::exportar_dibujo otra(app.get(), "ejemplos/programa.pl", scene, app->recArbol(), app->infoCol());
  EXPECT_EQ(otra.nombre_del_fichero()->text(), shell_test::trabajo().filePath("mios/programa.eps"));
}

// A name that cannot be written is told and the dialog stays open; the proposed name then works.
TEST(ExportDialogo, FailureKeepsTheDialogOpenThenTheProposedNameIsWritten) {
  auto app = shell_test::ventana_arrancada();
  const QString escrito = interfaz::carpeta_exportacion() + "/programa.eps";
  QFile::remove(escrito);
  modales respuestas;
  QString propuesto;
  bool abierto_tras_fallo = false;
  respuestas.luego([&](QWidget* w) {
    auto* nombre = w->findChild<QLineEdit*>();
    propuesto = nombre->text();
    nombre->setText("no_such_dir/arbol.eps");
    boton(w, "aceptar")->click();
    abierto_tras_fallo = w->isVisible();
    nombre->setText(propuesto);
    boton(w, "aceptar")->click();
  });
  file_menu_item(*app, "exportar_menu")->trigger();
  EXPECT_EQ(propuesto, escrito);
  EXPECT_TRUE(abierto_tras_fallo);
  ASSERT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_EQ(respuestas.mensajes()[0], "No se puede escribir no_such_dir/arbol.eps\nLa carpeta no existe.");
  EXPECT_TRUE(shell_test::leer(escrito).endsWith("\nshowpage\n"));
}

// The format follows the name's extension and the extension the format; a name without one gets the
// format's; each format writes its kind of file; a file that exists is written over only on a yes.
TEST(ExportDialogo, FormatsNamesAndWritingOver) {
  auto app = shell_test::ventana_arrancada();
  const auto& scene = qobject_cast<dibujo::lienzo*>(app->lienzoArbol())->scene();
  interfaz::exportar_dibujo dialogo(app.get(), "ejemplos/programa.pl", scene, app->recArbol(), app->infoCol());
  QLineEdit* nombre = dialogo.nombre_del_fichero();
  QComboBox* formato = dialogo.formato();
  ASSERT_EQ(formato->count(), 6);
  EXPECT_EQ(formato->currentIndex(), 0);
  EXPECT_EQ(formato->itemText(1), dibujo::texto("formato_pdf"));
  formato->setCurrentIndex(2);
  emit formato->activated(2);
  EXPECT_EQ(nombre->text(), interfaz::carpeta_exportacion() + "/programa.svg");
  nombre->setText("arbol.PNG");
  emit nombre->textEdited(nombre->text());
  EXPECT_EQ(formato->currentIndex(), 3);

  struct caso {
    const char* escrito;  // as typed
    int formato;
    const char* fichero;  // as written
    QByteArray empieza;
  };
  const QString carpeta = shell_test::trabajo().filePath("exportados/");
  QDir().mkpath(carpeta);
  for (const caso& c : {caso{"a.pdf", 0, "a.pdf", "%PDF-"}, caso{"b", 2, "b.svg", "<?xml"},
                        caso{"c.v2", 3, "c.v2.png", "\x89PNG"}, caso{"d.eps", 1, "d.eps", "%!PS-Adobe"},
                        // TikZ and beamer share ".tex": the name keeps the chosen one.
                        caso{"e", 4, "e.tex", "% The SLD tree drawn by Arbolex. Compile"},
                        caso{"f.tex", 5, "f.tex", "% The SLD tree drawn by Arbolex, growing"}}) {
    interfaz::exportar_dibujo d(app.get(), "p.pl", scene, app->recArbol(), app->infoCol());
    d.formato()->setCurrentIndex(c.formato);
    d.nombre_del_fichero()->setText(carpeta + c.escrito);
    emit d.nombre_del_fichero()->textEdited(d.nombre_del_fichero()->text());
    d.aceptar();
    EXPECT_EQ(d.result(), QDialog::Accepted) << c.escrito;
    EXPECT_TRUE(shell_test::leer(carpeta + c.fichero).startsWith(c.empieza)) << c.fichero;
  }

  // Each choice is open while its format is chosen, and is taken: a tight EPS stands upright.
  {
    interfaz::exportar_dibujo d(app.get(), "p.pl", scene, app->recArbol(), app->infoCol());
    d.formato()->setCurrentIndex(5);
    emit d.formato()->activated(5);
    EXPECT_TRUE(d.por_exito()->isEnabled());
    EXPECT_FALSE(d.fragmento()->isEnabled());
    EXPECT_FALSE(d.ajustado()->isEnabled());
    d.nombre_del_fichero()->setText(carpeta + "g.eps");
    emit d.nombre_del_fichero()->textEdited(d.nombre_del_fichero()->text());
    ASSERT_TRUE(d.ajustado()->isEnabled());
    d.ajustado()->setChecked(true);
    d.aceptar();
    const QByteArray eps = shell_test::leer(carpeta + "g.eps");
    EXPECT_TRUE(eps.startsWith("%!PS-Adobe"));
    EXPECT_FALSE(eps.contains("Landscape"));
  }

  // Writing over a.pdf: "no" keeps it and the dialog open, "yes" writes it.
  shell_test::escribir("exportados/a.pdf", "mine");
  for (const char* respuesta : {"no", "si"}) {
    interfaz::exportar_dibujo d(app.get(), "p.pl", scene, app->recArbol(), app->infoCol());
    d.nombre_del_fichero()->setText(carpeta + "a.pdf");
    modales respuestas;
    QString pregunta;
    respuestas.luego([&](QWidget* w) {
      pregunta = static_cast<QMessageBox*>(w)->text();
      boton(w, respuesta)->click();
    });
    d.aceptar();
    EXPECT_EQ(pregunta, carpeta + "a.pdf ya existe.\n¿Desea sustituirlo?");
    EXPECT_EQ(d.result() == QDialog::Accepted, std::string_view(respuesta) == "si");
    EXPECT_EQ(shell_test::leer(carpeta + "a.pdf").startsWith("%PDF-"), std::string_view(respuesta) == "si");
  }
}

// A PNG too big to show one pixel per canvas pixel is refused, with the size and the other formats.
TEST(ExportDialogo, ExportMessagesInWords) {
  escena::export_error grande;
  grande.tipo = escena::export_error::kind::too_large;
  grande.width = 40000;
  grande.height = 900;
  EXPECT_EQ(interfaz::mensaje_exportacion("a.png", grande),
            "El dibujo mide 40000 × 900 píxeles: es demasiado para una imagen PNG, que admite como mucho 32767 "
            "por lado y 67 millones en total.\nExpórtelo como PDF o SVG.");
  escena::export_error diapositivas;
  diapositivas.tipo = escena::export_error::kind::too_many_slides;
  diapositivas.width = 5000;
  EXPECT_EQ(interfaz::mensaje_exportacion("a.tex", diapositivas),
            "El árbol tiene 5000 nodos: son demasiados para transparencias beamer, que dibujan el árbol entero en "
            "cada una.\nExpórtelo como LaTeX (TikZ), PDF o SVG.");
  escena::export_error cairo;
  cairo.why = "out of memory";
  EXPECT_EQ(interfaz::mensaje_exportacion("a.pdf", cairo),
            "No se puede escribir a.pdf\nEl dibujo no se ha podido trazar en este formato.");
}

// No answer is queued, so a dialog opened by either item would be listed in sin_respuesta(). Both
// lists staying empty shows that the items did nothing.
TEST(ExportDialogo, NothingWhileInactive) {
  auto app = shell_test::ventana_arrancada();
  app->activacion(false);
  modales respuestas;
  file_menu_item(*app, "exportar_menu")->trigger();
  file_menu_item(*app, "imprimir_menu")->trigger();
  EXPECT_TRUE(respuestas.sin_respuesta().isEmpty());
  EXPECT_TRUE(respuestas.mensajes().isEmpty());
}

// Four discs of four colours, one in each quarter of the drawing.
escena::escena quarters() {
  escena::escena scene;
  const escena::rgb colours[4] = {0xff0000, 0x00c000, 0x0000ff, 0xff00ff};
  for (int i = 0; i < 4; ++i) {
    escena::graphical disc;
    disc.kind = escena::graphical_kind::circle;
    disc.x = (i % 2) * 300;
    disc.y = (i / 2) * 300;
    disc.w = disc.h = 200;
    disc.filled = true;
    disc.fill = colours[i];
    disc.pen = 0;
    scene.add(disc);
  }
  return scene;
}

// The colour most of a page's inked pixels have.
QColor main_colour(const QImage& page) {
  // Alpha is masked off and white, the paper, is not counted. Blended shades along a disc's edge
  // have their own entries, which the fill far outnumbers.
  std::map<QRgb, int> counts;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (QRgb p = page.pixel(x, y) & 0xffffff; p != 0xffffff) ++counts[p];
  // A page without ink comes back as white, which matches none of the expected colours.
  QRgb best = 0xffffff;
  int most = 0;
  for (auto [p, n] : counts)
    if (n > most) best = p, most = n;
  return QColor(best);
}

TEST(ExportImpresion, TiledPagesComeInRowOrderEachWithItsTile) {
  if (!have_gs()) GTEST_SKIP() << "gs is not installed";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("mosaico.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setResolution(72);
  printer.setPageSize(QPageSize(QPageSize::A4));
  escena::escena scene = quarters();
  ASSERT_FALSE(interfaz::imprimir_mosaico(printer, scene, 2, 2));

  QProcess gs;
  gs.start("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=png16m", "-r20",
                  "-sOutputFile=" + dir.filePath("page%d.png"), pdf});
  ASSERT_TRUE(gs.waitForFinished(60000));
  EXPECT_FALSE(QFile::exists(dir.filePath("page5.png")));
  const QColor expected[4] = {QColor(0xff0000), QColor(0x00c000), QColor(0x0000ff), QColor(0xff00ff)};
  for (int i = 0; i < 4; ++i) {
    QImage page(dir.filePath(QString("page%1.png").arg(i + 1)));
    ASSERT_FALSE(page.isNull()) << "page " << i + 1;
    QColor found = main_colour(page);
    EXPECT_NEAR(found.red(), expected[i].red(), 8) << "page " << i + 1;
    EXPECT_NEAR(found.green(), expected[i].green(), 8) << "page " << i + 1;
    EXPECT_NEAR(found.blue(), expected[i].blue(), 8) << "page " << i + 1;
  }
}

TEST(ExportImpresion, APrinterThatCannotStartIsReported) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName("/no_such_dir/mosaico.pdf");
  escena::escena scene = quarters();
  auto error = interfaz::imprimir_mosaico(printer, scene, 1, 1);
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "No se puede imprimir en /no_such_dir/mosaico.pdf.");
}

// A cancelled print dialog prints nothing and leaves the page-count dialog open.
TEST(ExportImpresion, CancelledPrintDialogClosesThePageCountDialog) {
  escena::escena scene = quarters();
  interfaz::numero_de_paginas paginas(nullptr, scene);
  EXPECT_EQ(paginas.horizontal()->minimum(), 1);
  EXPECT_EQ(paginas.vertical()->maximum(), 100);
  modales respuestas;
  bool abierto = false;
  respuestas.luego([&](QWidget* w) {
    boton(w, "aceptar")->click();  // the print dialog opens, and is cancelled
    abierto = w->isVisible();
  });
  EXPECT_EQ(paginas.exec(), QDialog::Rejected);
  EXPECT_FALSE(abierto);
  EXPECT_EQ(respuestas.sin_respuesta().size(), 1) << respuestas.sin_respuesta().join("|").toStdString();
  EXPECT_TRUE(respuestas.mensajes().isEmpty());
}

// Imprimir asks for the pages across and down, then shows the platform's print dialog before
// anything is printed.
TEST(ExportImpresion, PrintShowsThePageCountThenThePrintDialog) {
  auto app = shell_test::ventana_arrancada();
  modales respuestas;
  QString primero;
  respuestas.luego([&](QWidget* w) {
    primero = w->windowTitle();
    boton(w, "aceptar")->click();  // the print dialog opens, and is cancelled
    static_cast<QDialog*>(w)->reject();
  });
  file_menu_item(*app, "imprimir_menu")->trigger();
  EXPECT_EQ(primero, dibujo::texto("numero_de_paginas"));
  ASSERT_EQ(respuestas.sin_respuesta().size(), 1);
  EXPECT_TRUE(respuestas.mensajes().isEmpty());
}

}  // namespace
