// The dialogs: each one's chain, what it stores and when, and what it leaves alone when it stops.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "configuracion/objetivo_escrito.h"
#include "dibujo/texto.h"
#include "interfaz/acerca_de.h"
#include "interfaz/ayuda_teclas.h"
#include "interfaz/campos_ficheros.h"
#include "interfaz/comparacion.h"
#include "interfaz/construccion.h"
#include "interfaz/consultar.h"
#include "interfaz/deslizador.h"
#include "interfaz/detalles.h"
#include "interfaz/edicion.h"
#include "interfaz/eleccion.h"
#include "interfaz/guardar.h"
#include "interfaz/textos_valores.h"
#include "interfaz/visualizacion.h"
#include "shell_entorno.h"

namespace {

using shell_test::modales;

// Looks through the children at any depth for a button with exactly this text. ADD_FAILURE records
// the miss without ending the test, and callers click the result directly, so the label must match
// the button's text to the letter, accents included.
QPushButton* boton(QWidget* dialogo, const QString& etiqueta) {
  for (QPushButton* b : dialogo->findChildren<QPushButton*>())
    if (b->text() == etiqueta) return b;
  ADD_FAILURE() << "no button " << etiqueta.toStdString();
  return nullptr;
}

// A program of one fact. With the example goal it builds a tree of two nodes, the root and one
// child, so a count of 2 in the tests below shows that this text was read and not the example
// program.
const QString programa_corto = QStringLiteral("conduce(ana).\n");

// The whole road through the menu: the dialog opens modal, its fields are typed in, its default
// button builds the named files and the status line names them.
TEST(ShellDialogos, ConsultFromTheMenuBuildsTheNamedFiles) {
  auto app = shell_test::ventana_arrancada();
  shell_test::escribir("otros/corto.pl", programa_corto.toUtf8());
  modales respuestas;
  bool modal = false;
  // The answer is queued before the menu action is triggered, because the checks right after the
  // trigger expect the dialog to have been opened, filled in and closed by then.
  respuestas.luego([&](QWidget* w) {
    modal = static_cast<QDialog*>(w)->isModal();
    auto* campos = w->findChild<interfaz::campos_ficheros*>();
    // The file on disk is otros/corto.pl. The name without its ending still finds it, and the
    // status line shows the name as typed, "corto".
    campos->programa()->setText(shell_test::trabajo().filePath("otros/corto"));  // no ".pl"
    // A line edit leaves Return unaccepted, so the event travels on to the dialog, which clicks
    // its default button. Sending it straight to the field needs no keyboard focus.
    QKeyEvent retorno(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(campos->objetivo(), &retorno);  // runs the default button
  });
  // The entry is reached by position: Consult has to stay the first item of the first menu, or
  // another action is triggered here.
  app->menuBar()->actions()[0]->menu()->actions()[0]->trigger();
  EXPECT_TRUE(modal);
  EXPECT_TRUE(respuestas.mensajes().isEmpty());
  EXPECT_EQ(app->infoG().numero_nodos, 2);
  EXPECT_TRUE(app->texto_estado_actual().startsWith("Prg: corto, Obj: objetivo.pl,"));
}

// A failed Consult leaves the previous files in force (a rebuild key builds them again without an
// error) and the dialog open with the names typed.
TEST(ShellDialogos, ConsultWithAMissingGoalKeepsThePreviousFilesAndStaysOpen) {
  // The goal, the status line and the title are copied before the dialog acts, so that the checks
  // after the failure compare against the state the window really had.
  auto app = shell_test::ventana_arrancada();
  const std::string objetivo = app->infoG().objetivo;
  const QString antes = app->texto_estado_actual();
  const QString titulo = app->windowTitle();
  // The dialog is never shown; its chain is called directly. A new QDialog already has the result
  // Rejected, so Rejected after the chain means that it was not accepted.
  interfaz::consultar dialogo(*app, app->infoG());
  dialogo.campos().objetivo()->setText("no_such_goal.pl");
  modales respuestas;
  dialogo.completar(false);
  ASSERT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_TRUE(respuestas.mensajes()[0].contains("no_such_goal.pl"));
  EXPECT_EQ(dialogo.result(), QDialog::Rejected);  // not closed by its chain
  EXPECT_EQ(dialogo.campos().objetivo()->text(), "no_such_goal.pl");
  EXPECT_EQ(app->infoG().objetivo, objetivo);
  EXPECT_EQ(app->texto_estado_actual(), antes);
  EXPECT_EQ(app->windowTitle(), titulo);
  // The message list accumulates, so a size still at 1 after the rebuild means that the earlier
  // failure was told once and the rebuild added nothing.
  shell_test::pulsar(*app, Qt::Key_Plus, "+");
  EXPECT_EQ(respuestas.mensajes().size(), 1);
}

// A program typed into Consult brings its goal file along by the examples' naming; a goal the user
// typed afterwards stays, and the Save dialog's names are the user's alone.
TEST(ShellDialogos, ConsultProposesTheGoalOfTheProgram) {
  // Three cases on disk: p.pl has a goal file named after it, p_objetivo.pl, while q.pl stands
  // alone in its folder.
  shell_test::escribir("pares/p.pl", "p(1).\n");
  shell_test::escribir("pares/p_objetivo.pl", ":- p(X).\n");
  shell_test::escribir("suelto/q.pl", "q.\n");
  const QString p_objetivo = shell_test::trabajo().filePath("pares/p_objetivo.pl");
  // The fields are tested by themselves, without a window or a dialog around them; the mode
  // decides whether a goal is proposed.
  interfaz::campos_ficheros campos("programa.pl", "objetivo.pl", interfaz::campos_ficheros::modo::abrir);
  // setText does not emit editingFinished, which a user's Return or leaving the field would, so
  // the signal is emitted by hand after the text is in place.
  const auto teclear = [&](QLineEdit* campo, const QString& texto) {
    campo->setText(texto);
    emit campo->editingFinished();
  };
  teclear(campos.programa(), shell_test::trabajo().filePath("pares/p"));  // no ".pl"
  EXPECT_EQ(campos.objetivo()->text(), p_objetivo);
  teclear(campos.objetivo(), "mio.pl");
  // p_objetivo.pl still exists beside the program, so a proposal made again without regard to the
  // user's text would replace mio.pl here.
  teclear(campos.programa(), shell_test::trabajo().filePath("pares/p"));  // the same program again
  EXPECT_EQ(campos.objetivo()->text(), "mio.pl");
  teclear(campos.programa(), shell_test::trabajo().filePath("suelto/q.pl"));  // no goal beside it
  EXPECT_EQ(campos.objetivo()->text(), "mio.pl");

  // The same program has a goal file beside it, yet in this mode the goal field keeps its name: a
  // proposal here would redirect the save onto that existing file.
  interfaz::campos_ficheros guardar("programa.pl", "objetivo.pl", interfaz::campos_ficheros::modo::guardar);
  teclear(guardar.programa(), shell_test::trabajo().filePath("pares/p.pl"));
  EXPECT_EQ(guardar.objetivo()->text(), "objetivo.pl");
}

// A goal typed in Consult stands for the goal file: kept as one in the user's folder (the same file
// for the same goal), built and listed among the recent pairs; a typed goal that does not read is
// told and leaves the files in force.
TEST(ShellDialogos, ConsultTakesATypedGoal) {
  auto app = shell_test::ventana_arrancada();
  const std::string antes = app->infoG().objetivo;
  {
    // The inner block ends the failed dialog and its message catcher before the second attempt,
    // which starts from a new dialog with the files still in force.
    interfaz::consultar dialogo(*app, app->infoG());
    // The closing parenthesis is missing on purpose, so the goal fails to parse; the message must
    // speak of syntax and the old goal file must stay in force.
    dialogo.campos().objetivo_escrito()->setText("conduce(eva");
    modales respuestas;
    dialogo.completar(false);
    ASSERT_EQ(respuestas.mensajes().size(), 1);
    EXPECT_TRUE(respuestas.mensajes()[0].contains("sintaxis")) << respuestas.mensajes()[0].toStdString();
    EXPECT_EQ(app->infoG().objetivo, antes);
  }
  interfaz::consultar dialogo(*app, app->infoG());
  dialogo.campos().objetivo_escrito()->setText("conduce(eva)");
  dialogo.completar(false);
  EXPECT_EQ(dialogo.result(), QDialog::Accepted);
  EXPECT_EQ(app->infoG().numero_nodos, 3);  // the root, the rule's failing branch, the fact's success
  const QString fichero = QString::fromStdString(app->infoG().objetivo);
  EXPECT_TRUE(fichero.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/arbolex/objetivos/"))
      << fichero.toStdString();
  // The stored text is completed into a directive: "conduce(eva)" becomes ":- conduce(eva)." with
  // a line end, so the file reads like any other goal file.
  EXPECT_EQ(shell_test::leer(fichero), ":- conduce(eva).\n");
  // The blanks, the ":-" and the full stop typed here do not count towards the name: this spelling
  // leads to the same file as the bare "conduce(eva)". Otherwise one goal would leave several
  // files behind.
  EXPECT_EQ(QString::fromStdString(configuracion::fichero_objetivo_escrito(" :- conduce(eva). ").string()),
            fichero);
  EXPECT_NE(configuracion::fichero_objetivo_escrito("conduce(ana)"),
            configuracion::fichero_objetivo_escrito("conduce(eva)"));
  // An assertion and not an expectation, because front() on an empty list is undefined. The pair
  // just built must come first.
  ASSERT_FALSE(app->pares_recientes().lista().empty());
  EXPECT_EQ(app->pares_recientes().lista().front().objetivo, fichero);
}

// Passing true to completar takes the road that starts from the root: the tree is built but the
// index stands at 1. The window is deactivated beforehand so that the final check proves that the
// chain itself turned it on.
TEST(ShellDialogos, ConsultIniciarShowsTheRootAndActivates) {
  auto app = shell_test::ventana_arrancada();
  app->activacion(false);
  interfaz::consultar dialogo(*app, app->infoG());
  dialogo.completar(true);
  EXPECT_EQ(dialogo.result(), QDialog::Accepted);
  EXPECT_EQ(app->zd().indice(), 1);
  EXPECT_TRUE(app->activacion());
}

// Only the program's name is changed, so the goal is saved onto its own file. The copy is compared
// byte for byte with the source read beforehand, and the window then works with the new name.
TEST(ShellDialogos, SaveCopiesTheFilesAndTakesTheNewNames) {
  auto app = shell_test::ventana_arrancada();
  const QByteArray programa = shell_test::leer(QString::fromStdString(app->infoG().programa));
  const QString destino = shell_test::trabajo().filePath("copia/prog.pl");
  // The target folder is made first, since a save into a folder that does not exist fails, as a
  // later test shows.
  QDir().mkpath(QFileInfo(destino).path());
  interfaz::guardar dialogo(*app, app->infoG());
  dialogo.campos().programa()->setText(destino);
  dialogo.aceptar();
  EXPECT_EQ(dialogo.result(), QDialog::Accepted);
  EXPECT_EQ(shell_test::leer(destino), programa);
  EXPECT_EQ(app->infoG().programa, destino.toStdString());
  EXPECT_TRUE(app->texto_estado_actual().startsWith("Prg: prog.pl,"));
}

// Source and target are the same file here, so a copy that emptied the target before reading the
// source would lose the text. Both texts must survive.
TEST(ShellDialogos, SaveOntoTheSameNamesKeepsEachText) {
  auto app = shell_test::ventana_arrancada();
  const QString programa = QString::fromStdString(app->infoG().programa);
  const QString objetivo = QString::fromStdString(app->infoG().objetivo);
  const QByteArray texto_objetivo = shell_test::leer(objetivo);
  // The file changes after the window built its tree. The saved text must be the one on disk, and
  // the node count falls to 2 only if the tree is rebuilt from it.
  shell_test::escribir("ejemplos/programa.pl", programa_corto.toUtf8());  // differs from the tree
  interfaz::guardar dialogo(*app, app->infoG());
  dialogo.aceptar();
  EXPECT_EQ(dialogo.result(), QDialog::Accepted);
  EXPECT_EQ(shell_test::leer(programa), programa_corto.toUtf8());
  EXPECT_EQ(shell_test::leer(objetivo), texto_objetivo);
  EXPECT_EQ(app->infoG().numero_nodos, 2);  // rebuilt from the files
}

// Saving over an existing file other than the current one asks first; "no" leaves it and the dialog
// open, "yes" writes it. The current files themselves are rewritten without a question.
TEST(ShellDialogos, SaveAsksBeforeWritingOverAnotherFile) {
  auto app = shell_test::ventana_arrancada();
  const QByteArray programa = shell_test::leer(QString::fromStdString(app->infoG().programa));
  const QString otro = shell_test::escribir("guardar/otro.pl", "mio.\n");
  // The order matters: "No" must leave the file as it was, so the "Sí" round starts from the same
  // "mio." text. Each round has its own dialog, whose result starts as Rejected.
  for (const char* respuesta : {"No", "Sí"}) {
    interfaz::guardar dialogo(*app, app->infoG());
    dialogo.campos().programa()->setText(otro);
    modales respuestas;
    QString pregunta;
    respuestas.luego([&](QWidget* w) {
      pregunta = static_cast<QMessageBox*>(w)->text();
      boton(w, respuesta)->click();
    });
    dialogo.aceptar();
    EXPECT_EQ(pregunta, otro + " ya existe.\n¿Desea sustituirlo?");
    // The string_view makes this compare the characters; two const char pointers would compare
    // addresses.
    const bool si = std::string_view(respuesta) == "Sí";
    EXPECT_EQ(dialogo.result() == QDialog::Accepted, si);
    EXPECT_EQ(shell_test::leer(otro), si ? programa : QByteArray("mio.\n"));
  }
  // After the "Sí" round the current program is otro.pl itself, so saving onto the unchanged names
  // must raise neither the question nor a message.
  modales ninguna;
  interfaz::guardar mismo(*app, app->infoG());
  mismo.aceptar();
  EXPECT_EQ(mismo.result(), QDialog::Accepted);
  EXPECT_TRUE(ninguna.mensajes().isEmpty());
  EXPECT_TRUE(ninguna.sin_respuesta().isEmpty());
}

// The program is copied first and the goal second. The goal's folder does not exist, so the chain
// stops halfway: the names change only once both copies are done, and the copy already made is not
// removed.
TEST(ShellDialogos, FailedSaveCopyChangesNoNameAndLosesNoFile) {
  auto app = shell_test::ventana_arrancada();
  const std::string programa = app->infoG().programa;
  const QString copia = shell_test::trabajo().filePath("copia2/prog.pl");
  QDir().mkpath(QFileInfo(copia).path());
  interfaz::guardar dialogo(*app, app->infoG());
  dialogo.campos().programa()->setText(copia);
  dialogo.campos().objetivo()->setText(shell_test::trabajo().filePath("no/such/folder/obj.pl"));
  modales respuestas;
  dialogo.aceptar();
  EXPECT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_EQ(dialogo.result(), QDialog::Rejected);
  EXPECT_EQ(app->infoG().programa, programa);
  EXPECT_TRUE(QFile::exists(copia));  // the program copy made before stays
}

// If the dialog wrote back a text nobody touched, the old program in its editor would overwrite
// the newer file. Finding the short program on disk and 2 nodes in the tree rules that out.
TEST(ShellDialogos, EditWithoutChangesWritesNothing) {
  auto app = shell_test::ventana_arrancada();
  const QString programa = QString::fromStdString(app->infoG().programa);
  auto dialogo = interfaz::edicion::abrir(*app, app->infoG());
  ASSERT_NE(dialogo, nullptr);
  EXPECT_TRUE(dialogo->editor_programa().toPlainText().contains("conduce(X)"));
  // Changed on disk while the dialog is open: the file on disk is what gets built.
  shell_test::escribir("ejemplos/programa.pl", programa_corto.toUtf8());
  dialogo->completar(false);
  EXPECT_EQ(dialogo->result(), QDialog::Accepted);
  EXPECT_EQ(shell_test::leer(programa), programa_corto.toUtf8());
  EXPECT_EQ(app->infoG().numero_nodos, 2);
}

// Only the program's text is marked as changed, so the goal file must keep its bytes. The tree is
// built from the new text and, with true passed, shown from its root.
TEST(ShellDialogos, EditWritesTheChangedTextAndBuildsFromIt) {
  auto app = shell_test::ventana_arrancada();
  const QString programa = QString::fromStdString(app->infoG().programa);
  const QByteArray objetivo = shell_test::leer(QString::fromStdString(app->infoG().objetivo));
  auto dialogo = interfaz::edicion::abrir(*app, app->infoG());
  ASSERT_NE(dialogo, nullptr);
  dialogo->editor_programa().setPlainText(programa_corto);
  // Setting the text from code leaves the document unmodified, and the dialog writes only what is
  // modified, so the flag is raised by hand as typing would do.
  dialogo->editor_programa().document()->setModified(true);
  dialogo->completar(true);
  EXPECT_EQ(shell_test::leer(programa), programa_corto.toUtf8());
  EXPECT_EQ(shell_test::leer(QString::fromStdString(app->infoG().objetivo)), objetivo);
  EXPECT_EQ(app->zd().indice(), 1);
  // This counts the nodes built, 2; the status line below counts those shown, 1.
  EXPECT_EQ(app->infoG().numero_nodos, 2);
  EXPECT_TRUE(app->texto_estado_actual().contains("Nodos: 1,"));  // the root alone is shown
}

// The missing file is found when opening, before there is a dialog: the caller gets a null pointer
// and the message names the file. Callers must check the pointer.
TEST(ShellDialogos, EditDoesNotOpenOnAMissingFile) {
  auto app = shell_test::ventana_arrancada();
  app->infoG().objetivo = "missing_goal.pl";
  modales respuestas;
  EXPECT_EQ(interfaz::edicion::abrir(*app, app->infoG()), nullptr);
  ASSERT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_TRUE(respuestas.mensajes()[0].contains("missing_goal.pl"));
}

TEST(ShellDialogos, DisplayCancelChangesNothingAcceptLaysOutWithoutReading) {
  auto app = shell_test::ventana_arrancada();
  // A copy of the settings, not a reference: a reference would follow a wrong change and the
  // comparisons below could not fail.
  const configuracion::informacion_visualizacion antes = app->infoV();
  {
    // The controls are changed and then cancelled, to show that their values live in the dialog
    // until it is accepted. The block destroys this dialog before the next one is made.
    interfaz::visualizacion dialogo(*app, app->infoV(), app->ejec(), app->zd());
    for (auto* d : {&dialogo.factor_horizontal(), &dialogo.salto_vertical(), &dialogo.desplazamiento_horizontal(),
                    &dialogo.desplazamiento_vertical(), &dialogo.tamano_fuente()})
      d->set_valor(20);
    dialogo.etiqueta_de_arcos().marcar("umg");
    boton(&dialogo, "Cancelar")->click();
  }
  EXPECT_EQ(app->infoV().factor_horizontal, antes.factor_horizontal);
  EXPECT_EQ(app->infoV().fuente, antes.fuente);
  EXPECT_EQ(app->infoV().etiqueta_arcos, antes.etiqueta_arcos);

  // One step after the root leaves the index at 2, a position that neither a restart, 1, nor a
  // complete display would give, so the last check can tell that it was kept.
  app->zd().iniciar();
  app->zd().paso_a_paso();
  // With the program gone, any attempt to read it again would fail and raise a message; a new
  // layout must do with the tree in memory.
  QFile::remove(QString::fromStdString(app->infoG().programa));
  interfaz::visualizacion dialogo(*app, app->infoV(), app->ejec(), app->zd());
  // The cancelled dialog had marked "umg"; the new one starts from the stored settings, still
  // "ambos".
  EXPECT_EQ(dialogo.etiqueta_de_arcos().valor(), "ambos");
  dialogo.factor_horizontal().set_valor(40);
  dialogo.tamano_fuente().set_valor(14);
  dialogo.objetivo_mostrado().marcar("seleccionado");
  dialogo.hide_failures().marcar(true);
  dialogo.goal_width().set_valor(30);
  // The position before the layout is kept as a number. A different one afterwards shows that the
  // tree was laid out again, beyond the settings being stored.
  const double x = app->recArbol().elemento(shell_test::nodos_ejemplo)->coordenada_x;
  modales respuestas;
  dialogo.aceptar();
  EXPECT_TRUE(respuestas.mensajes().isEmpty());  // the missing program was not read
  EXPECT_EQ(app->infoV().factor_horizontal, 40);
  EXPECT_EQ(app->infoV().fuente, 14);
  EXPECT_EQ(app->infoV().objetivo_mostrado, "seleccionado");
  EXPECT_TRUE(app->infoV().hide_failures);
  EXPECT_EQ(app->infoV().goal_width, 30);
  EXPECT_NE(app->recArbol().elemento(shell_test::nodos_ejemplo)->coordenada_x, x);
  EXPECT_EQ(app->zd().indice(), 2);  // the nodes shown stay shown
}

// View > Compare: the second settings start with the selection rule turned round; the window shows both
// trees with their status lines and the summary, and leaves the main window's tree and settings alone.
TEST(ShellDialogos, CompareShowsBothTreesAndWhereTheyPart) {
  auto app = shell_test::ventana_arrancada();
  modales respuestas;
  // The answer has to be waiting before comparar runs, since the comparison window is asked for on
  // the very next line.
  respuestas.luego([&](QWidget* w) { boton(w, "Completar")->click(); });
  app->comparar();
  auto* ventana = app->comparacion_abierta();
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_EQ(ventana->segunda().regla_seleccion, resolucion::seleccion::derecha);
  EXPECT_EQ(ventana->resultado().izquierdo.nodos, shell_test::nodos_ejemplo);
  // The two trees part at node 3, yet their answers agree: the selection rule changes the shape of
  // the tree here and not what it finds.
  EXPECT_EQ(ventana->resultado().primera_diferencia, 3);
  EXPECT_TRUE(ventana->resultado().respuestas_iguales);
  EXPECT_TRUE(ventana->texto_estado(0).contains("R.Sel: Izqda-Drcha"));
  EXPECT_TRUE(ventana->texto_estado(1).contains("R.Sel: Drcha-Izqda"));
  EXPECT_TRUE(ventana->texto_resumen().contains(dibujo::texto("respuestas_iguales")));
  EXPECT_TRUE(ventana->texto_resumen().contains(dibujo::texto("primera_diferencia", {3LL})));
  EXPECT_EQ(app->infoC().regla_seleccion, resolucion::seleccion::izquierda);
  EXPECT_EQ(app->recArbol().longitud(), shell_test::nodos_ejemplo);

  // Opened again, the dialog starts from the open comparison's settings; the new window replaces it.
  // Started from the roots, both trees are revealed together.
  QPointer<interfaz::comparacion> primera = ventana;
  respuestas.luego([&](QWidget* w) {
    // The first slider in the dialog is the level, as the check for nivel 2 below confirms; a
    // slider placed before it would take the value instead.
    w->findChildren<interfaz::deslizador*>().front()->set_valor(2);
    boton(w, "Iniciar")->click();
  });
  app->comparar();
  // Objects given to deleteLater wait for an event loop that this test does not run, so their
  // deletion is forced here before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(primera.isNull());
  ventana = app->comparacion_abierta();
  ASSERT_NE(ventana, nullptr);
  EXPECT_EQ(ventana->segunda().regla_seleccion, resolucion::seleccion::derecha);
  EXPECT_EQ(ventana->segunda().nivel, 2);
  EXPECT_EQ(ventana->indices(), (std::array<long long, 2>{1, 1}));
  boton(ventana, dibujo::texto("paso_a_paso_menu"))->click();
  EXPECT_EQ(ventana->indices(), (std::array<long long, 2>{2, 2}));
  boton(ventana, dibujo::texto("programa_menu"))->click();
  EXPECT_EQ(ventana->indices()[0], shell_test::nodos_ejemplo);
  // Each side runs to its own number of nodes: the second tree is built with another level, so the
  // two totals need not be equal.
  EXPECT_EQ(ventana->indices()[1], ventana->resultado().derecho.nodos);
}

// The settings are changed before the dialog is made, so controls showing fixed defaults would be
// caught. Afterwards some are marked anew and others left alone, and both kinds must come back
// correctly from the dialog.
TEST(ShellDialogos, ConstructionShowsTheCurrentRulesAndStoresThem) {
  auto app = shell_test::ventana_arrancada();
  app->infoC().regla_busqueda = resolucion::busqueda::indeterminada;
  app->infoC().regla_seleccion = resolucion::seleccion::indeterminada;
  app->infoC().negacion = false;
  app->infoC().tras_error = resolucion::tras_error::seguir;
  interfaz::construccion dialogo(*app, app->infoC());
  EXPECT_EQ(dialogo.regla_de_busqueda().valor(), resolucion::busqueda::indeterminada);
  EXPECT_EQ(dialogo.regla_de_seleccion().valor(), resolucion::seleccion::indeterminada);
  EXPECT_FALSE(dialogo.deteccion_de_ciclos().valor());
  EXPECT_FALSE(dialogo.negacion().valor());
  EXPECT_EQ(dialogo.tras_error().valor(), resolucion::tras_error::seguir);
  EXPECT_EQ(dialogo.desconocido().valor(), resolucion::desconocido::error);
  dialogo.desconocido().marcar(resolucion::desconocido::fallo);
  EXPECT_EQ(dialogo.nivel().valor(), 10);
  dialogo.nivel().set_valor(4);
  dialogo.regla_de_seleccion().marcar(resolucion::seleccion::derecha);
  dialogo.negacion().marcar(true);
  dialogo.completar(true);
  EXPECT_EQ(dialogo.result(), QDialog::Accepted);
  EXPECT_EQ(app->infoC().nivel, 4);
  EXPECT_EQ(app->infoC().regla_seleccion, resolucion::seleccion::derecha);
  // Not touched in the dialog, so it must come back as it was set above and not as a default.
  EXPECT_EQ(app->infoC().regla_busqueda, resolucion::busqueda::indeterminada);
  EXPECT_TRUE(app->infoC().negacion);
  EXPECT_EQ(app->infoC().desconocido, resolucion::desconocido::fallo);
  EXPECT_EQ(app->infoC().tras_error, resolucion::tras_error::seguir);
  EXPECT_EQ(app->zd().indice(), 1);
  EXPECT_TRUE(
      app->texto_estado_actual().endsWith("R.Sel: Drcha-Izqda, R.Búsq: Indeterminada, Nivel: 4, Ciclos: No"));
}

// Unlike Consult, which puts the previous files back, this dialog stores its values before
// building. The build fails for lack of the program, the dialog is not accepted, and level 7 stays
// in force.
TEST(ShellDialogos, ConstructionKeepsItsValuesWhenTheBuildFails) {
  auto app = shell_test::ventana_arrancada();
  QFile::remove(QString::fromStdString(app->infoG().programa));
  interfaz::construccion dialogo(*app, app->infoC());
  dialogo.nivel().set_valor(7);
  modales respuestas;
  dialogo.completar(false);
  EXPECT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_EQ(dialogo.result(), QDialog::Rejected);
  EXPECT_EQ(app->infoC().nivel, 7);
}

// The settings are altered without a rebuild, so the dialog must read them as they stand when it
// is made, while the node count and the depth come from the tree already built.
TEST(ShellDialogos, DetailsShowsTheTreeAndTheRules) {
  auto app = shell_test::ventana_arrancada();
  app->infoC().regla_seleccion = resolucion::seleccion::derecha;
  app->infoC().deteccion_ciclos = true;
  app->infoV().ajuste_textos = false;
  app->infoV().hide_failures = true;
  interfaz::detalles dialogo(*app);
  const QStringList esperado = {QString::fromStdString(app->infoG().programa),
                                QString::fromStdString(app->infoG().objetivo),
                                QString::number(shell_test::nodos_ejemplo),
                                "Completo",
                                QString::number(shell_test::profundidad_ejemplo),
                                "Sí",
                                "Arriba-abajo",
                                "Drcha-Izqda",
                                "Sí",
                                "un paso cada uno",
                                "No",
                                "Sí"};
  // The whole list is compared, so the order and the number of the entries are fixed too: a new
  // detail needs its place in the expected list.
  EXPECT_EQ(dialogo.valores(), esperado);
  EXPECT_EQ(dialogo.windowTitle(), "Details (*)");  // from the language file
}

// A window's title is the label of the menu item that opens it, without its dots and keys.
TEST(ShellDialogos, TitlesFromMenuLabels) {
  // The labels are taken by key, with no window started; the pairs give the bare title that must
  // remain.
  const std::pair<const char*, const char*> casos[] = {{"buscar_menu", "Buscar en los objetivos"},
                                                       {"ir_a_nodo_menu", "Ir al nodo"},
                                                       {"guia_menu", "Guía de uso"},
                                                       {"detalles_menu", "Detalles"},
                                                       {"salir_menu", "Salir"}};
  for (const auto& [clave, titulo] : casos) EXPECT_EQ(interfaz::titulo_de_menu(clave), titulo) << clave;
}

TEST(ShellDialogos, KeyHelpAndAboutShowTheLanguageTable) {
  auto app = shell_test::ventana_arrancada();
  interfaz::ayuda_teclas ayuda(*app);
  const QString separador(44, '-');
  // The size is asserted first, because the fixed positions read below would be out of range in a
  // shorter list.
  ASSERT_EQ(ayuda.lineas().size(), 33);
  EXPECT_EQ(ayuda.lineas()[0], "Depth (-+)");  // from the language file
  EXPECT_EQ(ayuda.lineas()[6], separador);
  EXPECT_EQ(ayuda.lineas()[13], separador);
  EXPECT_EQ(ayuda.lineas()[14], "Details (*)");
  EXPECT_EQ(ayuda.lineas()[15], separador);
  // This line is still in Spanish although the first one is in English: the language file replaces
  // some texts and the rest keep their built-in wording.
  EXPECT_EQ(ayuda.lineas()[19], "Etiqueta de arcos (z)");
  // Every key the window binds is named: the letters, and F11.
  const QString todas = ayuda.lineas().join(' ');
  for (const char* tecla :
       {"(-+)",     "(j k)",    "(a)",      "(o)",      "(q)",      "(e r t)", "(d f g)", "(z)",
        "(x)",      "(s)",      "(i)",      "(TAB)",    "(RETURN)", "(HOME)",  "(*)",     "(F11)",
        "(Ctrl++)", "(Ctrl+-)", "(Ctrl+0)", "(Ctrl+G)", "(Ctrl+F)", "(F3)",    "(c)"})
    EXPECT_TRUE(todas.contains(tecla)) << tecla;

  interfaz::acerca_de acerca(*app);
  ASSERT_EQ(acerca.lineas().size(), 7);
  EXPECT_EQ(acerca.lineas()[1], "Arbolex 3.2");
  EXPECT_TRUE(acerca.lineas()[4].startsWith("Director del proyecto : "));
  EXPECT_EQ(acerca.lineas()[6], "January 2002");
}

}  // namespace
