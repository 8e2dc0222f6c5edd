/*
 * Checks how the settings records step, cycle and restore their values, how arbolex.ini fills
 * them, and how one entry is written back into that file. Most start-up file tests write a file
 * into a scratch_dir, read it through all_settings::read and compare both the fields and the
 * warning text. set_entry is checked on plain strings, save_entry on real files with their bytes,
 * mode and links. The last test follows the node budget from its text in the environment or the
 * settings to a number or a warning.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "config_scratch_dir.h"
#include "configuracion/arbolex_ini.h"
#include "configuracion/presupuesto_nodos.h"
#include "resolucion/hbvs.h"

namespace configuracion {
namespace {

// The depth is put directly on its bounds, 100 and 1, where a further step must leave it as it is;
// the step from 1 to 2 shows that the lower bound does not block the way up.
TEST(ConstructionSettings, DepthStopsAtItsBoundsAndRestoreGivesTheRestoreValues) {
  informacion_construccion c;
  c.nivel = 100;
  c.inc_nivel();
  EXPECT_EQ(c.nivel, 100);
  c.nivel = 1;
  c.dec_nivel();
  EXPECT_EQ(c.nivel, 1);
  c.inc_nivel();
  EXPECT_EQ(c.nivel, 2);

  c.cambio_deteccion_ciclos();
  EXPECT_TRUE(c.deteccion_ciclos);
  c.cambio_deteccion_ciclos();
  EXPECT_FALSE(c.deteccion_ciclos);

  // The fields are first moved away from the values that restaurar gives, so that a field it
  // forgot would show; the depth is 2 at this point and must become 10.
  c.deteccion_ciclos = true;
  c.regla_busqueda = resolucion::busqueda::indeterminada;
  c.regla_seleccion = resolucion::seleccion::derecha;
  c.restaurar();
  EXPECT_EQ(c.nivel, 10);
  EXPECT_FALSE(c.deteccion_ciclos);
  EXPECT_EQ(c.regla_busqueda, resolucion::busqueda::arriba);
  EXPECT_EQ(c.regla_seleccion, resolucion::seleccion::izquierda);
}

// The bool argument picks the field: false steps the factor or the vertical gap, true the offset.
// Each check on one field is only worth something if the other stays put, hence the paired
// expectations.
TEST(DisplaySettings, StepsStopAtTheirBoundsAndShiftChoosesTheField) {
  informacion_visualizacion v;
  // From 18, the value restaurar gives, 182 steps of one end exactly at 200; the call after the
  // loop must then change nothing.
  for (int i = 0; i < 182; ++i) v.inc_factor_o_desplazamiento_horizontal(false);
  EXPECT_EQ(v.factor_horizontal, 200);
  v.inc_factor_o_desplazamiento_horizontal(false);
  EXPECT_EQ(v.factor_horizontal, 200);

  v.dec_factor_o_desplazamiento_horizontal(true);  // the offset is at 0 already
  EXPECT_EQ(v.desplazamiento_horizontal, 0);
  EXPECT_EQ(v.factor_horizontal, 200);

  v.inc_salto_o_desplazamiento_vertical(true);
  EXPECT_EQ(v.desplazamiento_vertical, 1);
  EXPECT_EQ(v.salto_vertical, 12);
  v.salto_vertical = 1;
  v.dec_salto_o_desplazamiento_vertical(false);
  EXPECT_EQ(v.salto_vertical, 1);

  v.fuente = 24;
  v.inc_fuente();
  EXPECT_EQ(v.fuente, 24);
  v.fuente = 6;
  v.dec_fuente();
  EXPECT_EQ(v.fuente, 6);
}

TEST(DisplaySettings, ChoicesCycleAndRestore) {
  informacion_visualizacion v;
  std::vector<std::string> labels;
  // Three steps from a fresh record go through umg and numclausula and back to ambos. The value
  // ninguna, which the start-up file may set, does not come up in this round.
  for (int i = 0; i < 3; ++i) {
    v.cambio_etiqueta_arcos();
    labels.push_back(v.etiqueta_arcos);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"umg", "numclausula", "ambos"}));
  v.cambio_objetivo_mostrado();
  v.cambio_alineacion_objetivos();
  EXPECT_EQ(v.objetivo_mostrado, "seleccionado");
  EXPECT_FALSE(v.alineacion_objetivos);

  // The font has no fixed restore value: restaurar copies fuente_restauracion into fuente, so 20
  // goes back to 12 here. The factor and the gap go back to 18 and 12 whatever was set.
  v.fuente_restauracion = 12;
  v.factor_horizontal = 50;
  v.desplazamiento_vertical = 7;
  v.fuente = 20;
  // The loop above ended on ambos, which is also the restored label; one more step moves it to umg
  // so that the restore has something to undo.
  v.cambio_etiqueta_arcos();
  v.restaurar();
  EXPECT_EQ(v.factor_horizontal, 18);
  EXPECT_EQ(v.salto_vertical, 12);
  EXPECT_EQ(v.desplazamiento_vertical, 0);
  EXPECT_EQ(v.fuente, 12);
  EXPECT_EQ(v.etiqueta_arcos, "ambos");
  EXPECT_EQ(v.objetivo_mostrado, "completo");
  EXPECT_TRUE(v.alineacion_objetivos);
}

// Holds the four records one start-up file fills, and turns the result of reading it into the text
// a user would see. An empty string from read means that nothing was reported.
struct all_settings {
  informacion_general general;
  informacion_colores colores;
  informacion_construccion construccion;
  informacion_visualizacion visualizacion;

  std::string read(const std::filesystem::path& ini) {
    const auto problema = read_startup_file(ini, general, construccion, colores, visualizacion);
    // Runs after the file is read because it works from general, which the entries may have
    // changed. With editor_interno at chico the tests expect a font of 10, with grande 12; it runs
    // even when the file is missing.
    choose_start_font(general, visualizacion);
    if (!problema) return {};
    const std::string epilogue = startup_epilogue(*problema);
    // The epilogue is a second part that some problems have; the line break is added only with it,
    // so a warning without one ends cleanly for the exact comparisons below.
    return mensaje(*problema) + (epilogue.empty() ? "" : "\n" + epilogue);
  }
};

TEST(StartupFile, EntriesSetTheirSettingsAndLaterOnesWin) {
  scratch_dir dir;
  dir.write("arbolex.ini",
            "\xEF\xBB\xBF% start-up settings, saved with a byte-order mark\n"
            "idioma(en). ciclo(si). max_nodos(5000). errorColor(orangeRed).\n"
            "editor('C:\\\\Program Files\\\\ed.exe').\n"
            "edInterno(grande). ajuste_textos(no). desconocido(fallo). tras_error(seguir).\n"
            "nodoColor(pink). nodocolor(yellow). nodoColor(orange).\n"
            "colorPasoAPaso(cyan). unknownKey(x).\n");
  all_settings s;
  EXPECT_EQ(s.read(dir.path() / "arbolex.ini"), "");
  EXPECT_EQ(s.general.idioma, "en");
  // Backslashes are halved twice on the way: four in the C++ literal are two in the file, and the
  // quoted atom reads those two as one.
  EXPECT_EQ(s.general.mi_editor, "C:\\Program Files\\ed.exe");
  EXPECT_EQ(s.general.editor_interno, "grande");
  EXPECT_TRUE(s.construccion.deteccion_ciclos);
  // Three entries in the file look like this colour's key; the last, orange, is the one that
  // stays. The unknown key at the end of the file is passed over without a warning.
  EXPECT_EQ(s.colores.nodo, "orange");
  EXPECT_EQ(s.colores.colorPasoAPaso, "cyan");
  EXPECT_EQ(s.colores.error, "orangeRed");
  EXPECT_EQ(s.colores.fallo, "red");
  // The budget stays as text in the settings; presupuesto_nodos turns it into a number later and
  // reports it if it is no valid one.
  EXPECT_EQ(s.construccion.max_nodos, "5000");
  EXPECT_EQ(s.construccion.desconocido, resolucion::desconocido::fallo);
  EXPECT_EQ(s.construccion.tras_error, resolucion::tras_error::seguir);
  EXPECT_EQ(s.visualizacion.fuente, 12);
  EXPECT_FALSE(s.visualizacion.ajuste_textos);

  // The two records restore differently. The construction settings go back to fixed values even
  // though the file had said ciclo(si), desconocido(fallo) and tras_error(seguir), while the
  // display settings bring back the font and the text fitting chosen at start-up.
  s.construccion.restaurar();
  s.visualizacion.fuente = 20;
  s.visualizacion.ajuste_textos = true;
  s.visualizacion.restaurar();
  EXPECT_FALSE(s.construccion.deteccion_ciclos);
  EXPECT_EQ(s.construccion.desconocido, resolucion::desconocido::error);
  EXPECT_EQ(s.construccion.tras_error, resolucion::tras_error::parar);
  EXPECT_EQ(s.visualizacion.fuente, 12);
  EXPECT_FALSE(s.visualizacion.ajuste_textos);  // the start-up value is the one restored
  EXPECT_EQ(s.visualizacion.fuente_minimo, 6);
  EXPECT_EQ(s.visualizacion.fuente_maximo, 24);
}

// What a lesson leaves out is kept with the other display settings: written with save_entry, read back
// as written; values out of place are ignored or held to their bounds; restore brings the whole tree back.
TEST(StartupFile, LessonDisplaySettingsRoundTrip) {
  scratch_dir dir;
  const auto ini = dir.path() / "arbolex.ini";
  // save_entry takes each value as text and is called once per key on the same file, so every call
  // after the first must keep the entries already there. A false result means that no error came
  // back.
  for (const auto& [clave, valor] : {std::pair{"etiqueta_arcos", "ninguna"},
                                     {"objetivo_mostrado", "elidido"},
                                     {"hide_failures", "si"},
                                     {"goal_width", "24"}})
    ASSERT_FALSE(save_entry(ini, clave, valor)) << clave;
  all_settings s;
  EXPECT_EQ(s.read(ini), "");
  EXPECT_EQ(s.visualizacion.etiqueta_arcos, "ninguna");
  EXPECT_EQ(s.visualizacion.objetivo_mostrado, "elidido");
  EXPECT_TRUE(s.visualizacion.hides_failures());
  EXPECT_EQ(s.visualizacion.goal_width, 24);
  // Unlike ajuste_textos, these four do not go back to what the file said: restaurar gives ambos,
  // completo, failures shown and a width of 0, although the file still holds the lesson's values.
  s.visualizacion.restaurar();
  EXPECT_EQ(s.visualizacion.etiqueta_arcos, "ambos");
  EXPECT_EQ(s.visualizacion.objetivo_mostrado, "completo");
  EXPECT_FALSE(s.visualizacion.hides_failures());
  EXPECT_EQ(s.visualizacion.goal_width, 0);

  // Pairs the text of a start-up file with the three display values expected after reading it; the
  // defaults are ambos, completo and 0.
  struct odd_case {
    std::string entries;
    std::string etiqueta, objetivo;
    int width;
  };
  // A word that is not a known choice, or a width that is no number, leaves the field as it was,
  // while a number out of range is moved to the nearest bound: 100000 becomes 200 and -3 becomes
  // 0. In the last case the bad nada does not undo the earlier umg.
  const odd_case cases[] = {
      {"etiqueta_arcos(todo). objetivo_mostrado(medio). goal_width(ancho).", "ambos", "completo", 0},
      {"goal_width(100000).", "ambos", "completo", 200},
      {"goal_width(-3).", "ambos", "completo", 0},
      {"etiqueta_arcos(umg). etiqueta_arcos(nada).", "umg", "completo", 0},
  };
  for (const odd_case& c : cases) {
    dir.write("odd.ini", c.entries);
    // Fresh settings for each case, so that a value accepted in one cannot pass for the default in
    // the next.
    all_settings odd;
    odd.read(dir.path() / "odd.ini");
    EXPECT_EQ(odd.visualizacion.etiqueta_arcos, c.etiqueta) << c.entries;
    EXPECT_EQ(odd.visualizacion.objetivo_mostrado, c.objetivo) << c.entries;
    EXPECT_EQ(odd.visualizacion.goal_width, c.width) << c.entries;
  }
}

TEST(StartupFile, MissingFileChangesNothing) {
  scratch_dir dir;
  all_settings s;
  // The font is the exception to the test's name: choose_start_font still runs, so the 15 set here
  // is replaced by 10, and fuente_restauracion gets the same value.
  s.visualizacion.fuente = 15;
  EXPECT_EQ(s.read(dir.path() / "arbolex.ini"), "");
  EXPECT_EQ(s.general.idioma, "es");
  EXPECT_EQ(s.general.editor_interno, "chico");
  EXPECT_FALSE(s.construccion.deteccion_ciclos);
  EXPECT_EQ(s.colores.nodo, "darkBlue");
  EXPECT_EQ(s.visualizacion.fuente, 10);
  EXPECT_EQ(s.visualizacion.fuente_restauracion, 10);
}

// Four kinds of trouble in one file: an entry with two arguments, a missing bracket that runs on
// to the next full stop, and a number where a colour belongs, all before a good entry. Reading
// must go on to falloColor(pink), while the warning tells just the first.
TEST(StartupFile, BadEntriesAreSkippedAndTheFirstOneReported) {
  scratch_dir dir;
  dir.write("arbolex.ini",
            "ciclo(si).\n"
            "ciclo(si, no).\n"
            "idioma(en\n"
            "editor(emacs).\n"
            "topeColor(42).\n"
            "falloColor(pink).\n");
  all_settings s;
  const std::string warning = s.read(dir.path() / "arbolex.ini");
  // In words, naming the file and the entry; the syntax error after it is not told.
  const std::string ini = (dir.path() / "arbolex.ini").string();
  // The entry is printed back from its parsed term, so it appears as ciclo(si,no), without the
  // space it had in the file.
  EXPECT_EQ(warning, formatear(idioma::instancia().texto("ini_entrada"), {ini, std::string("ciclo(si,no)")}));
  EXPECT_TRUE(s.construccion.deteccion_ciclos);
  EXPECT_EQ(s.general.idioma, "es");
  EXPECT_EQ(s.colores.tope, "gray");
  EXPECT_EQ(s.colores.fallo, "pink");
}

// Told as the same text read as a program is (sentence, line, column, the line with a caret), and
// that the rest of the file still counts.
TEST(StartupFile, ASyntaxErrorIsToldAsInAProgram) {
  scratch_dir dir;
  const std::string text = "ciclo(si).\n\nidioma(en)) .\nedInterno(grande).\n";
  dir.write("arbolex.ini", text);
  all_settings s;
  const std::string warning = s.read(dir.path() / "arbolex.ini");
  prolog::term_arena arena;
  // The same text and file name go through the program reader, and its message becomes the
  // expected one; the start-up warning differs just by the added line about the ignored part.
  const auto as_program = resolucion::leer_programa((dir.path() / "arbolex.ini").string(), text, arena);
  ASSERT_TRUE(std::holds_alternative<resolucion::failure_message>(as_program));
  EXPECT_EQ(warning, mensaje(std::get<resolucion::failure_message>(as_program)) + "\n" +
                         idioma::instancia().texto("ini_parte_ignorada"));
  // Ten spaces put the caret under the eleventh character of the line, the second closing bracket,
  // which is the one that has no partner.
  EXPECT_NE(warning.find("\nidioma(en)) .\n          ^"), std::string::npos) << warning;
  EXPECT_TRUE(s.construccion.deteccion_ciclos);
  EXPECT_EQ(s.general.editor_interno, "grande");
}

// The language choice is written into the start-up file: the last entry of its key rewritten where it
// stands, or appended where it reads; every other byte kept.
TEST(StartupFile, SetEntryKeepsEverythingElse) {
  struct test_case {
    std::string before;
    std::string after;
  };
  // Covers a last line without a line break, which gets one before the new entry; two entries of
  // the key, where just the last is rewritten; a key inside a comment, which does not count; and
  // idioma(a, b), which has two arguments and so is not taken for the entry to rewrite.
  const test_case cases[] = {
      {"", "idioma(en).\n"},
      {"ciclo(si).", "ciclo(si).\nidioma(en).\n"},
      {"% mine\nidioma(es).  % spanish\nciclo(si).\n", "% mine\nidioma(en).  % spanish\nciclo(si).\n"},
      {"idioma(es). idioma(fr).\n/* idioma(de). */\n", "idioma(es). idioma(en).\n/* idioma(de). */\n"},
      {"idioma(es).\nbad ) entry.\nidioma(a, b).\n", "idioma(en).\nbad ) entry.\nidioma(a, b).\n"},
      // An unclosed comment at the end would swallow the new entry.
      {"ciclo(si).\n/* unfinished", "ciclo(si).\n/* unfinished\n*/\nidioma(en).\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(set_entry(c.before, "idioma", "en"), c.after) << c.before;
  // The space in the value means it cannot stand as a bare atom, so it is written in quotes; en
  // above needs none.
  EXPECT_EQ(set_entry("", "editor", "my editor"), "editor('my editor').\n");
}

// The byte E9 alone is not valid UTF-8, so a rewrite that decoded and encoded the text would alter
// it. The narrow mode, read and write for the owner, shows whether the new file took over the old
// one's permissions.
TEST(StartupFile, SaveEntryReplacesTheFileKeepingItsEncodingAndMode) {
  scratch_dir dir;
  const auto ini = dir.path() / "arbolex.ini";
  dir.write("arbolex.ini", "editor('ed \xE9').\nidioma(es).\n");  // ISO-8859-1
  std::filesystem::permissions(ini, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_FALSE(save_entry(ini, "idioma", "en"));
  std::ifstream in(ini, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "editor('ed \xE9').\nidioma(en).\n");
  EXPECT_EQ(std::filesystem::status(ini).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left

  // Through a symbolic link the file it names is replaced, and the link stays.
  const auto link = dir.path() / "enlace.ini";
  std::filesystem::create_symlink(ini, link);
  ASSERT_FALSE(save_entry(link, "ciclo", "si"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  std::ifstream again(ini, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}),
            "editor('ed \xE9').\nidioma(en).\nciclo(si).\n");

  // A missing file is made, in a folder made for it.
  const auto nested = dir.path() / "config" / "arbolex" / "arbolex.ini";
  ASSERT_FALSE(save_entry(nested, "idioma", "en"));
  all_settings s;
  s.read(nested);
  EXPECT_EQ(s.general.idioma, "en");
}

TEST(StartupFile, SaveEntryRefusesWhatCannotBeWritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anything";
  scratch_dir dir;
  const auto ini = dir.path() / "arbolex.ini";
  dir.write("arbolex.ini", "idioma(es).\n");
  // The folder stays writable, so putting a new file in the old one's place would succeed; the
  // refusal has to come from the file's own mode. The content is read again to show that nothing
  // was changed before the error.
  std::filesystem::permissions(ini, std::filesystem::perms::owner_read);
  const auto error = save_entry(ini, "idioma", "en");
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, std::errc::permission_denied);
  std::ifstream in(ini, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "idioma(es).\n");
}

// The node budget: the environment first, then the start-up file; a value that is no budget is told
// in the table's language and the next source is used.
TEST(NodeBudget, EnvironmentThenStartupFileThenDefault) {
  // A default-constructed table gives the Spanish texts that the expected warning is written in,
  // independent of the process's own table.
  const idioma table;
  informacion_construccion c;
  ::unsetenv("ARBOLEX_MAX_NODES");
  EXPECT_FALSE(presupuesto_nodos(c, table).max_nodos);
  c.max_nodos = "5000";
  EXPECT_EQ(presupuesto_nodos(c, table).max_nodos, 5000u);
  ::setenv("ARBOLEX_MAX_NODES", "300", 1);
  // The settings still hold 5000, so 300 shows that the environment goes first.
  EXPECT_EQ(presupuesto_nodos(c, table).max_nodos, 300u);
  ::setenv("ARBOLEX_MAX_NODES", "abc", 1);
  c.max_nodos = "-5";
  const presupuesto both_bad = presupuesto_nodos(c, table);
  ::unsetenv("ARBOLEX_MAX_NODES");
  // Neither source gives a number, so the budget stays unset. Both refusals are told, the
  // environment's first, each with its name, the rejected text and the line about the default.
  EXPECT_FALSE(both_bad.max_nodos);
  EXPECT_EQ(both_bad.aviso,
            "ARBOLEX_MAX_NODES: el número máximo de nodos debe ser un entero de 1 a 1000000000, no «abc».\n"
            "Se usa el valor por omisión.\n"
            "arbolex.ini max_nodos: el número máximo de nodos debe ser un entero de 1 a 1000000000, no «-5».\n"
            "Se usa el valor por omisión.");
}

}  // namespace
}  // namespace configuracion
