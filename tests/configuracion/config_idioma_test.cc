/*
 * Checks how the interface texts are read from language files, filled with arguments and turned
 * into messages. The helpers write a language file out of default_texts(), and a test bends it
 * through an edit function, saves it in a scratch folder and builds an idioma on that folder. The
 * idioma takes the language code from arbolex.ini and the texts from the .lng file of that code
 * under lenguaje. Entries are matched in table order: the first 102 are required and decide
 * whether the file loads, while later ones may be absent and then keep their default texts. The
 * last tests read the shipped files and list the languages found in several folders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <regex>

#include "config_scratch_dir.h"
#include "configuracion/idioma.h"
#include "configuracion/idiomas_disponibles.h"
#include "configuracion/motivo.h"
#include "prolog/utf8.h"
#include "resolucion/failure.h"
#include "resolucion/syntax_message.h"

namespace configuracion {
namespace {

// Writes a text as a quoted Prolog atom, so that reading it back gives the same text. A line break
// becomes the two characters \n, and quotes and backslashes get a backslash: it's comes out as
// 'it\'s'.
std::string quoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      if (c == '\'' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + "'";
}

// A language file restating the defaults, with `edit` applied to each (index, key, text) line.
template <class Edit>
std::string language_file(Edit edit) {
  // The edit gets the text already quoted, so it must not add quotes of its own. Whatever it
  // returns goes into the file as it stands, and an empty string drops the entry. Calls are made
  // in index order, which lets an edit keep state from one entry to the next.
  std::string out;
  const auto defaults = default_texts();
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    out += edit(i, std::string(defaults[i].clave), quoted(defaults[i].texto));
  }
  return out;
}

// The edit that changes nothing. The index is unused but stays in the signature, so that the
// function can be passed straight to language_file or called from another edit.
std::string entry(std::size_t, const std::string& key, const std::string& text) {
  return key + "(" + text + ").\n";
}

// A file written before any entry was added to the table: the required entries only.
std::string older_file() {
  // Indices 0 to 101 are the required part. The cut also drops nombre_idioma, at index 114, so a
  // file made here has no name of its own.
  return language_file([](std::size_t i, const std::string& key, const std::string& text) {
    return i < 102 ? entry(i, key, text) : std::string();
  });
}

// A complete file whose language calls itself `name`.
std::string named_file(const std::string& name) {
  // The name goes between the quotes without escaping, so it must hold no quote or backslash. Raw
  // bytes pass through too, which lets a caller put in an ISO-8859-1 letter.
  return language_file([&name](std::size_t i, const std::string& key, const std::string& text) {
    return key == "nombre_idioma" ? key + "('" + name + "').\n" : entry(i, key, text);
  });
}

// Compares each text as well as loaded(), so a refused file must leave the whole table at its
// defaults.
void expect_defaults(const idioma& table) {
  EXPECT_FALSE(table.loaded());
  for (const auto& e : default_texts()) EXPECT_EQ(table.texto(e.clave), e.texto) << e.clave;
}

// The order is part of the file format, since a reader expects each key at its place. The checks
// at 101 and 102 pin the border between required and later keys; a key inserted before it would
// shift the border and make existing files fail to load. Other tests also count on positions, such
// as cancelar at index 2.
TEST(LanguageTable, DefaultTableHasTheKeysInFileOrder) {
  const auto defaults = default_texts();
  ASSERT_EQ(defaults.size(), 284u);
  EXPECT_EQ(defaults.front().clave, "completar");
  EXPECT_EQ(defaults[79].clave, "error_falta_memoria");
  EXPECT_EQ(defaults[101].clave, "ac_fecha");
  EXPECT_EQ(defaults[102].clave, "ejemplos_menu");
  EXPECT_EQ(defaults[113].clave, "aviso_max_nodos");
  EXPECT_EQ(defaults[114].clave, "nombre_idioma");
  EXPECT_EQ(defaults[151].clave, "motivo_dibujo");
  EXPECT_EQ(defaults[155].clave, "negacion_con_variables");
  EXPECT_EQ(defaults[156].clave, "ajuste_textos");
  EXPECT_EQ(defaults[157].clave, "ver_menu");
  EXPECT_EQ(defaults[176].clave, "doble_clic_desplegar");
  EXPECT_EQ(defaults[177].clave, "salida_es_entrada");
  EXPECT_EQ(defaults[178].clave, "fichero_demasiado_grande");
  EXPECT_EQ(defaults[179].clave, "traza_detenida");
  EXPECT_EQ(defaults[181].clave, "ini_entrada");
  EXPECT_EQ(defaults[182].clave, "ninguna");
  EXPECT_EQ(defaults[196].clave, "arboles_iguales");
  EXPECT_EQ(defaults[197].clave, "fichero_no_regular");
  EXPECT_EQ(defaults[228].clave, "orden_ajena_no_ejecutar");
  EXPECT_EQ(defaults[229].clave, "error_existencia");
  EXPECT_EQ(defaults[234].clave, "aviso_error_formato");
  EXPECT_EQ(defaults[240].clave, "error_beamer_grande");
  EXPECT_EQ(defaults[254].clave, "estado_error");
  EXPECT_EQ(defaults[255].clave, "estado_mostrado");
  EXPECT_EQ(defaults[257].clave, "objetivo_escrito");
  EXPECT_EQ(defaults[258].clave, "biblioteca");
  EXPECT_EQ(defaults[260].clave, "clausulas");
  EXPECT_EQ(defaults[261].clave, "aviso_limite_nodos");
  EXPECT_EQ(defaults[264].clave, "estado_limite_memoria");
  EXPECT_EQ(defaults[266].clave, "aviso_llamada_sin_definir");
  EXPECT_EQ(defaults[267].clave, "linea_error_sintaxis");
  EXPECT_EQ(defaults[268].clave, "web_construir");
  EXPECT_EQ(defaults.back().clave, "web_sin_traza");
  const idioma table;
  EXPECT_EQ(table.language_code(), "es");
  EXPECT_EQ(table.texto("paso1"), "   Paso 1: ");
  EXPECT_EQ(table.texto("exito"), "~d. éxito~n~w");
  EXPECT_EQ(table.texto("error_falta_memoria"), "Falta memoria para la pila global.\nGráfico incompleto");
}

// Each ~d or ~w uses up the next argument, while ~n gives a line break and ~~ a tilde without
// using one. In the second case 7 fills the first ~d and 2 the last, with the line break between
// them.
TEST(Formatter, FillsDirectivesLeftToRight) {
  struct test_case {
    std::string_view format;
    std::vector<texto_arg> args;
    std::string expected;
  };
  // The last case shows that ~d also takes a string. In the faulty ones a directive with no
  // argument left, an unknown one and a lone final tilde are copied as written.
  const test_case cases[] = {
      {"~d. éxito~n~w", {5LL, std::string("{X/a}")}, "5. éxito\n{X/a}"},
      {"~d) Rama~npodada cl(~d)", {7LL, 2LL}, "7) Rama\npodada cl(2)"},
      {"Nodos: ~w", {12LL}, "Nodos: 12"},
      {"plain text", {}, "plain text"},
      {"a~~b", {}, "a~b"},
      // Faulty texts from a language file keep what cannot be filled instead of losing it.
      {"~w and ~w", {std::string("one")}, "one and ~w"},
      {"~a ~q ~", {}, "~a ~q ~"},
      {"~d", {std::string("x")}, "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatear(c.format, c.args), c.expected) << c.format;
}

TEST(Formatter, FailureMessagesAreFilledExceptTheMemoryOne) {
  const idioma table;
  // The arguments follow the order of the directives in the text: file, reason, line.
  EXPECT_EQ(mensaje(table, {"error_lectura_fichero", {std::string("p"), std::string("operator_expected"), 3LL}}),
            "Error de sintaxis en p\noperator_expected\nLínea : 3");
  EXPECT_EQ(mensaje(table, {"error_falta_memoria", {}}), table.texto("error_falta_memoria"));
  // A syntax error: the reader's identifier becomes its sentence, then the column and the caret.
  const auto syntax = resolucion::syntax_message("p", "a.\nq(.\n", {"end_of_clause", 2, 5});
  EXPECT_EQ(mensaje(table, syntax),
            "Error de sintaxis en p\nla cláusula termina donde aún faltaba un término\nLínea : 2\n"
            "Columna : 3\n\nq(.\n  ^");
  // The same failure in the form compilers use: file, line and column joined by colons before the
  // sentence, without the labels, then the source line and the caret.
  EXPECT_EQ(mensaje_compilador(table, syntax),
            "p:2:3: la cláusula termina donde aún faltaba un término\nq(.\n  ^");
}

// The scratch folder is empty, so there is no arbolex.ini either and the code falls back to es.
// The path appears twice in the message, first as the file not found and then as the one place
// searched.
TEST(LanguageTable, MissingFilesGiveDefaultsAndOneMessageNamingTheFileAndWhereItWasSought) {
  scratch_dir dir;
  const idioma table(dir.path());
  EXPECT_EQ(table.language_code(), "es");
  expect_defaults(table);
  const std::string file = (dir.path() / "lenguaje/es.lng").string();
  EXPECT_EQ(table.load_error(), "No se ha encontrado " + file + "\nSe ha buscado en:\n  " + file);
}

// Keys added after the first 102 may be missing from a language file written before them.
TEST(LanguageTable, OlderFilesWithoutTheLaterKeysStillLoad) {
  // Writes the first count entries with cancelar changed to 'Abort'. Without that change a loaded
  // file could not be told from the defaults by its texts.
  const auto first = [](std::size_t count) {
    return language_file([count](std::size_t i, const std::string& key, const std::string& text) {
      if (i >= count) return std::string();
      return key == "cancelar" ? key + "('Abort').\n" : entry(i, key, text);
    });
  };
  struct test_case {
    const char* name;
    std::string file;
    const char* ejemplos_menu;  // expected text of the first later key
  };
  // After the required entries the next key due is ejemplos_menu. When guia_menu stands there
  // instead, it is not taken and both keys keep their defaults. A syntax error at this point is
  // just as harmless: the file counts as loaded and load_error stays empty, unlike an error among
  // the first 102.
  const test_case cases[] = {
      {"the 102 entries only", first(102), "Ejemplos"},
      {"one later entry", first(102) + "ejemplos_menu('Examples').\n", "Examples"},
      {"a later entry out of place", first(102) + "guia_menu('Guide').\n", "Ejemplos"},
      {"a syntax error after the 102 entries", first(102) + "ejemplos_menu('Examples' oops).\n", "Ejemplos"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scratch_dir dir;
    dir.write("lenguaje/es.lng", c.file);
    const idioma table(dir.path());
    ASSERT_TRUE(table.loaded());
    EXPECT_EQ(table.load_error(), "");
    EXPECT_EQ(table.texto("cancelar"), "Abort");
    EXPECT_EQ(table.texto("ejemplos_menu"), c.ejemplos_menu);
    EXPECT_EQ(table.texto("guia_menu"), "Guía de uso...");
  }
}

// When idioma appears more than once in arbolex.ini, the last entry wins, even with other settings
// in between. No xx.lng is written, so choosing the first entry would leave the table unloaded.
TEST(LanguageTable, LaterIdiomaEntryChoosesTheFile) {
  scratch_dir dir;
  dir.write("arbolex.ini", "idioma(xx).\nciclo(si).\nidioma(yy).\n");
  dir.write("lenguaje/yy.lng", language_file([](std::size_t i, const std::string& key, const std::string& text) {
              return i == 2 ? key + "('Abort').\n" : entry(i, key, text);
            }));
  const idioma table(dir.path());
  EXPECT_EQ(table.language_code(), "yy");
  EXPECT_TRUE(table.loaded());
  EXPECT_TRUE(table.load_error().empty());
  EXPECT_EQ(table.texto("cancelar"), "Abort");
  EXPECT_EQ(table.texto("paso1"), "   Paso 1: ");
  EXPECT_EQ(table.texto("error_falta_memoria"), "Falta memoria para la pila global.\nGráfico incompleto");
}

// A code is a file name, never a path: one that could leave the language folder is refused in words
// and the default language's file is read instead.
TEST(LanguageTable, CodesThatAreNotPlainNamesAreRefused) {
  // Marks the file outside the language folder: if it were read, cancelar would say 'Abort'.
  const auto english = [](std::size_t i, const std::string& key, const std::string& text) {
    return i == 2 ? key + "('Abort').\n" : entry(i, key, text);
  };
  // Seen from lenguaje, ../evil leads to work/evil.lng, which does exist, so the refusal cannot be
  // mistaken for a file not found. The second code would end up inside the folder again but is
  // refused for its slashes, the third for its space and the last for being empty.
  for (const std::string code : {"'../evil'", "'en/../en'", "'a b'", "''"}) {
    scratch_dir dir;
    dir.write("work/arbolex.ini", "idioma(" + code + ").\n");
    dir.write("work/evil.lng", language_file(english));
    dir.write("work/lenguaje/es.lng", language_file(entry));
    const idioma table(dir.path() / "work");
    EXPECT_EQ(table.language_code(), "es") << code;
    EXPECT_TRUE(table.loaded()) << code;
    EXPECT_EQ(table.texto("cancelar"), "Cancelar") << code;
    // A message can be present although loaded() is true: the default file was read, and the
    // message tells why the chosen code was not used.
    EXPECT_NE(table.load_error().find("arbolex.ini: idioma("), std::string::npos) << table.load_error();
    EXPECT_NE(table.load_error().find(") no es un código de idioma"), std::string::npos) << table.load_error();
  }
  // Letters of either case, digits, hyphens and underscores are accepted.
  for (std::string_view plain : {"en", "pt-BR", "es_MX", "x1"}) EXPECT_TRUE(plain_language_code(plain)) << plain;
}

// Each failing case spoils one of the first 102 entries, and that is enough to refuse the file. A
// wrong key, order or argument leaves load_error empty; only the syntax error gives a message.
TEST(LanguageTable, LoadIsAllOrNothing) {
  struct test_case {
    const char* name;
    std::string file;
    bool loads;
    const char* error;  // expected in load_error, or "" for none
  };
  const auto with = [](auto edit) { return language_file(edit); };
  const test_case cases[] = {
      {"50th entry has another key", with([](std::size_t i, const std::string& key, const std::string& text) {
         return i == 49 ? "otra(" + text + ").\n" : entry(i, key, text);
       }),
       false, ""},
      {"two entries swapped", with([](std::size_t i, const std::string& key, const std::string& text) {
         // Both keys are present with their usual texts and only trade places, so the case fails
         // on order alone.
         if (i == 3) return std::string("cancelar('Cancelar').\n");
         if (i == 2) return std::string("aceptar('Aceptar').\n");
         return entry(i, key, text);
       }),
       false, ""},
      {"cut short after 101 entries", with([](std::size_t i, const std::string& key, const std::string& text) {
         // Only index 101 is left out, so ejemplos_menu turns up where ac_fecha, the last required
         // key, is due.
         return i == 101 ? std::string() : entry(i, key, text);
       }),
       false, ""},
      {"an entry with two arguments", with([](std::size_t i, const std::string& key, const std::string& text) {
         return i == 7 ? key + "(" + text + ", x).\n" : entry(i, key, text);
       }),
       false, ""},
      {"a number instead of a text", with([](std::size_t i, const std::string& key, const std::string& text) {
         return i == 7 ? key + "(42).\n" : entry(i, key, text);
       }),
       false, ""},
      {"a syntax error", with([](std::size_t i, const std::string& key, const std::string& text) {
         return i == 9 ? key + "(" + text + " oops).\n" : entry(i, key, text);
       }),
       false, "Error de sintaxis en "},
      {"anything after the last entry is never read", with(entry) + "extra('x').\nnot ) a ( term.\n", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scratch_dir dir;
    dir.write("lenguaje/es.lng", c.file);
    const idioma table(dir.path());
    EXPECT_EQ(table.loaded(), c.loads);
    if (!c.loads) expect_defaults(table);
    if (*c.error == '\0') {
      EXPECT_EQ(table.load_error(), "");
    } else {
      EXPECT_NE(table.load_error().find(c.error), std::string::npos) << table.load_error();
    }
  }
}

// A language is named by its file's own nombre_idioma entry; one without it (an older file) by its code.
TEST(LanguageTable, OwnNameOrCode) {
  for (const auto& [file, name] : {std::pair{older_file(), "xx"}, std::pair{named_file("Xish"), "Xish"}}) {
    scratch_dir dir;
    dir.write("lenguaje/xx.lng", file);
    // This constructor is given the code directly, with a function that finds a data file from its
    // relative path, so no arbolex.ini is needed.
    const idioma table("xx", [&dir](std::string_view relative) { return data_in_folder(dir.path(), relative); });
    EXPECT_TRUE(table.loaded());
    EXPECT_EQ(table.language_name(), name);
  }
}

// A file made before the keys added since still loads: those keys keep their default texts, and the
// ones it has take its texts.
TEST(LanguageTable, KeysAddedSinceArePickedUpInOrderOrKeepTheirDefaults) {
  scratch_dir dir;
  // The file ends right after "error", the first key of a later edition.
  bool ended = false;
  // The flag is captured by reference and stays set after "error" is written, so every later entry
  // comes back empty.
  dir.write("lenguaje/es.lng", language_file([&](std::size_t i, const std::string& key, const std::string& text) {
              if (ended) return std::string();
              if (i == 0) return key + "('Complete').\n";
              if (key == "error") {
                ended = true;
                return key + "('~d) ~w~n~w: ~w').\n";
              }
              return entry(i, key, text);
            }));
  const idioma table(dir.path());
  ASSERT_TRUE(table.loaded());
  EXPECT_EQ(table.texto("completar"), "Complete");
  EXPECT_EQ(table.texto("error"), "~d) ~w~n~w: ~w");
  // This key comes after "error" in the table, so the file has no entry for it and the default
  // shows through.
  EXPECT_EQ(table.texto("error_instanciacion"), "error: la variable ~w no tiene valor");
}

TEST(LanguageTable, TextsAreIso88591WithEscapes) {
  scratch_dir dir;
  // Covers three ways to write a text: a raw ISO-8859-1 byte, a quoted atom with \n and doubled
  // quotes, and a bare atom without quotes. Only these keys are checked, because the accented
  // defaults are written in UTF-8 and each of their bytes is read here as a separate letter.
  dir.write("lenguaje/es.lng", language_file([](std::size_t i, const std::string& key, const std::string& text) {
              if (key == "tamano_fuente") return key + "('Tama\xF1o letra').\n";
              if (key == "datos") return key + "('two\\nlines ''quoted''').\n";
              if (key == "si") return key + "(yes).\n";
              return entry(i, key, text);
            }));
  // The file is not valid UTF-8 as a whole, so every byte is read as ISO-8859-1.
  const idioma table(dir.path());
  ASSERT_TRUE(table.loaded());
  EXPECT_EQ(table.texto("tamano_fuente"), "Tamaño letra");
  EXPECT_EQ(table.texto("datos"), "two\nlines 'quoted'");
  EXPECT_EQ(table.texto("si"), "yes");
}

// The directives of a text, in order: a translation must keep them for its callers' arguments.
std::string directives(const std::string& text) {
  // Collects the character after each tilde: "~d. éxito~n~w" gives "dnw". The inner ++i steps over
  // that character, so "~~" counts once and its second tilde does not open another directive. The
  // loop stops one short of the end, which leaves out a lone final tilde.
  std::string out;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '~') out += text[++i];
  return out;
}

TEST(ShippedLanguageFiles, LoadCompletely) {
  for (const char* code : {"es", "en"}) {
    SCOPED_TRACE(code);
    scratch_dir dir;
    std::ifstream in(std::filesystem::path(ARBOLEX_SOURCE_DIR) / "lenguaje" / (std::string(code) + ".lng"),
                     std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Stored as ISO-8859-1 on disk, never as UTF-8.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    // decode_text leaves valid UTF-8 as it is, so a changed result shows that the bytes were in
    // the other encoding. A file of plain ASCII reads the same both ways and is let through.
    EXPECT_TRUE(ascii || prolog::decode_text(bytes) != bytes);
    dir.write("arbolex.ini", std::string("idioma(") + code + ").\n");
    dir.write(std::string("lenguaje/") + code + ".lng", bytes);
    const idioma table(dir.path());
    ASSERT_TRUE(table.loaded()) << table.load_error();
    for (const auto& e : default_texts()) {
      const std::string& text = table.texto(e.clave);
      // The Spanish file must repeat the built-in texts exactly; for English only the form is
      // compared.
      if (std::string_view(code) == "es") {
        EXPECT_EQ(text, e.texto) << e.clave;
      }
      EXPECT_FALSE(text.empty()) << e.clave;
      // Order matters as well as number, because arguments are filled from left to right: a
      // translation that swapped ~d and ~w would show each value in the other's place.
      EXPECT_EQ(directives(text), directives(std::string(e.texto))) << e.clave;
      // Leading and trailing blanks carry the trace's layout.
      EXPECT_EQ(text.starts_with(' '), e.texto.starts_with(' ')) << e.clave;
      EXPECT_EQ(text.ends_with(' '), e.texto.ends_with(' ')) << e.clave;
    }
  }
}

TEST(ShippedLanguageFiles, EnglishKeepsTheKeyLettersOfLabels) {
  scratch_dir dir;
  std::ifstream in(std::filesystem::path(ARBOLEX_SOURCE_DIR) / "lenguaje" / "en.lng", std::ios::binary);
  dir.write("arbolex.ini", "idioma(en).\n");
  dir.write("lenguaje/en.lng", std::string{std::istreambuf_iterator<char>(in), {}});
  const idioma table(dir.path());
  ASSERT_TRUE(table.loaded());
  // Matches one to six characters in parentheses at the very end of a text, as in a label ending
  // in "(A)".
  const std::regex keys(R"(\(([^()]{1,6})\)$)");
  for (const auto& e : default_texts()) {
    std::smatch es_keys;
    // The match keeps iterators into this string, so it must be a named copy that lives until
    // es_keys is last used.
    const std::string es_text(e.texto);
    // Texts without such an ending have nothing to compare, and keys starting with ac_ are left
    // out of the rule.
    if (!std::regex_search(es_text, es_keys, keys) || e.clave.starts_with("ac_")) continue;
    EXPECT_TRUE(table.texto(e.clave).ends_with(es_keys[0].str())) << e.clave;
  }
  EXPECT_EQ(formatear(table.texto("exito"), {5LL, std::string("{X/a}")}), "5. success\n{X/a}");
}

TEST(Reasons, CommonErrorsInWordsOthersByNumber) {
  const idioma table;
  EXPECT_EQ(motivo(std::make_error_code(std::errc::permission_denied), table), "No tiene permiso para hacerlo.");
  EXPECT_EQ(motivo(std::make_error_code(std::errc::no_such_file_or_directory), table), "La carpeta no existe.");
  EXPECT_EQ(motivo(std::make_error_code(std::errc::no_space_on_device), table), "No queda espacio en el disco.");
  EXPECT_EQ(motivo(std::make_error_code(std::errc::read_only_file_system), table),
            "El disco solo admite lectura.");
  // EMLINK has no sentence of its own, so the answer gives its number. The expected text is built
  // from the constant because the value depends on the system.
  EXPECT_EQ(motivo(std::error_code(EMLINK, std::generic_category()), table),
            "El sistema ha respondido con el error " + std::to_string(EMLINK) + ".");
}

// The language menu lists the files that load, by their own names; a code of an earlier folder hides
// the same code further on, even when its file is broken.
TEST(AvailableLanguages, FilesThatLoadByTheirOwnNames) {
  // The first folder's rota.lng has a single entry and cannot load, yet it still hides the
  // complete one in the second. The .txt file is passed over despite its valid contents, and a
  // folder that does not exist adds nothing.
  scratch_dir first, second;
  const std::string complete = older_file();
  first.write("lenguaje/es.lng", named_file("Espa\xF1ol"));
  first.write("lenguaje/xx.lng", complete);
  first.write("lenguaje/rota.lng", "completar('a').\n");
  first.write("lenguaje/notas.txt", complete);
  second.write("lenguaje/en.lng", named_file("English"));
  second.write("lenguaje/rota.lng", complete);
  const std::vector<idioma_disponible> found =
      idiomas_disponibles({first.path(), second.path(), "/no/such/folder"});
  std::vector<std::string> listed;
  for (const auto& language : found) listed.push_back(language.codigo + "=" + language.nombre);
  // The result is one list ordered across folders: en comes first although it was found in the
  // second. xx has no nombre_idioma entry, so its code serves as its name.
  EXPECT_EQ(listed, (std::vector<std::string>{"en=English", "es=Español", "xx=xx"}));
}

}  // namespace
}  // namespace configuracion
