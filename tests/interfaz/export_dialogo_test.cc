// The Export dialog, tiled printing into a PDF file, and the lpr form with a stand-in lpr on PATH.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdlib>

#include "dibujo/texto.h"
#include "escena/escena.h"
#include "interfaz/exportacion.h"
#include "interfaz/impresion.h"
#include "shell_entorno.h"

namespace {

using shell_test::modales;

QAction* file_menu_item(interfaz::myapp& app, const char* clave) {
  for (QAction* a : app.menuBar()->actions()[0]->menu()->actions())
    if (a->text() == interfaz::texto(clave)) return a;
  ADD_FAILURE() << "no menu item " << clave;
  return nullptr;
}

QPushButton* boton(QWidget* dialogo, const char* clave) {
  for (QPushButton* b : dialogo->findChildren<QPushButton*>())
    if (b->text() == interfaz::texto(clave)) return b;
  ADD_FAILURE() << "no button " << clave;
  return nullptr;
}

bool have_gs() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

TEST(ExportDialogo, ProposedName) {
  struct example {
    const char* programa;
    const char* propuesto;
  };
  for (example e : {example{"ejemplos/programa.pl", "ejemplos/programa.eps"}, {"dir/a.b.pl", "dir/a.b.eps"},
                    {"programa", "programa.eps"}, {"dir.d/programa", "dir.d/programa.eps"},
                    {"programa.", "programa.eps"}}) {
    EXPECT_EQ(interfaz::nombre_exportacion(e.programa), e.propuesto) << e.programa;
  }
}

// A name that cannot be written is told and the dialog stays open; the proposed name then works.
TEST(ExportDialogo, FailureKeepsTheDialogOpenThenTheProposedNameIsWritten) {
  auto app = shell_test::ventana_arrancada();
  const QString escrito = shell_test::trabajo().filePath("ejemplos/programa.eps");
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
  EXPECT_EQ(propuesto, "ejemplos/programa.eps");
  EXPECT_TRUE(abierto_tras_fallo);
  ASSERT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_TRUE(respuestas.mensajes()[0].startsWith("no_such_dir/arbol.eps: No such file"))
      << respuestas.mensajes()[0].toStdString();
  EXPECT_TRUE(shell_test::leer(escrito).endsWith("\nshowpage\n"));
}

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
dibujo::escena quarters() {
  dibujo::escena scene;
  const dibujo::rgb colours[4] = {0xff0000, 0x00c000, 0x0000ff, 0xff00ff};
  for (int i = 0; i < 4; ++i) {
    dibujo::graphical disc;
    disc.kind = dibujo::graphical_kind::circle;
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
  std::map<QRgb, int> counts;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (QRgb p = page.pixel(x, y) & 0xffffff; p != 0xffffff) ++counts[p];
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
  dibujo::escena scene = quarters();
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
  dibujo::escena scene = quarters();
  auto error = interfaz::imprimir_mosaico(printer, scene, 1, 1);
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "/no_such_dir/mosaico.pdf: cannot start printing");
}

// A cancelled print dialog prints nothing and leaves the page-count dialog open.
TEST(ExportImpresion, CancelledPrintDialogKeepsThePageCountDialog) {
  dibujo::escena scene = quarters();
  interfaz::numero_de_paginas paginas(nullptr, scene);
  EXPECT_EQ(paginas.horizontal()->minimum(), 1);
  EXPECT_EQ(paginas.vertical()->maximum(), 100);
  modales respuestas;
  bool abierto = false;
  respuestas.luego([&](QWidget* w) {
    boton(w, "aceptar")->click();  // the print dialog opens, and is cancelled
    abierto = w->isVisible();
    static_cast<QDialog*>(w)->reject();
  });
  paginas.exec();
  EXPECT_TRUE(abierto);
  EXPECT_EQ(respuestas.sin_respuesta().size(), 1) << respuestas.sin_respuesta().join("|").toStdString();
  EXPECT_TRUE(respuestas.mensajes().isEmpty());
}

// A stand-in lpr that records its arguments and the file it was given, and ends with `status`.
class LprStandIn {
 public:
  LprStandIn(const QString& folder, int status) : path_(qgetenv("PATH")), bin_(folder + "/arbolex-lpr-XXXXXX") {
    QFile script(bin_.filePath("lpr"));
    script.open(QIODevice::WriteOnly);
    script.write(QString("#!/bin/sh\n"
                         "printf '%s\\n' \"$#\" \"$@\" > '%1'\n"
                         "cp \"$1\" '%2'\n"
                         "echo 'no printer here' >&2\n"
                         "exit %3\n")
                     .arg(bin_.filePath("args"), bin_.filePath("copy"))
                     .arg(status)
                     .toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    qputenv("PATH", (bin_.path() + ":" + path_).toUtf8());
  }
  ~LprStandIn() { qputenv("PATH", path_); }

  QStringList args() const { return QString(shell_test::leer(bin_.filePath("args"))).split('\n', Qt::SkipEmptyParts); }
  QByteArray copy() const { return shell_test::leer(bin_.filePath("copy")); }

 private:
  QByteArray path_;
  QTemporaryDir bin_;
};

TEST(ExportImpresion, LprGetsTheTemporaryFileAsOneArgument) {
  auto app = shell_test::ventana_arrancada();
  // A temporary folder whose name a shell would split and unquote.
  const QString usual = QDir::tempPath();
  QTemporaryDir temporal(usual + "/arbolex tmp 'x'-XXXXXX");
  const QByteArray tmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", temporal.path().toUtf8());
  for (int status : {0, 1}) {
    SCOPED_TRACE(status);
    LprStandIn lpr(usual, status);
    modales respuestas;
    file_menu_item(*app, "imprimir_menu")->trigger();
    QStringList args = lpr.args();
    ASSERT_EQ(args.size(), 2) << args.join("|").toStdString() << respuestas.mensajes().join("|").toStdString();
    EXPECT_EQ(args[0], "1");
    EXPECT_TRUE(args[1].startsWith(temporal.path() + "/arbolex-")) << args[1].toStdString();
    EXPECT_TRUE(lpr.copy().endsWith("\nshowpage\n"));
    EXPECT_FALSE(QFile::exists(args[1])) << "the temporary file is removed";
    if (status == 0) {
      EXPECT_TRUE(respuestas.mensajes().isEmpty());
    } else {
      ASSERT_EQ(respuestas.mensajes().size(), 1);
      EXPECT_EQ(respuestas.mensajes()[0], "lpr: no printer here");
    }
  }
  qputenv("TMPDIR", tmpdir);
}

}  // namespace
