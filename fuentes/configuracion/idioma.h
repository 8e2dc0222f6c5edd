// The language table: every text the program shows, stored under a fixed key, Spanish by default and
// replaced all at once from lenguaje/<code>.lng when the table is first used. Also the text formatter.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "configuracion/data_paths.h"
#include "resolucion/text_table.h"

namespace resolucion {
struct failure_message;
}  // namespace resolucion

namespace configuracion {

// One key of the table with its default (Spanish) text.
struct text_entry {
  std::string_view clave;
  std::string_view texto;
};

// The keys in language-file order, with their default texts (UTF-8): the 102 every language file
// holds, then those added since, which an older file may lack.
std::span<const text_entry> default_texts();

// The language used when none is chosen, or the chosen code is refused.
inline constexpr std::string_view default_language = "es";

// Whether `codigo` may name a language: letters, digits, `_` and `-` only (it becomes a file name).
bool plain_language_code(std::string_view codigo);

class idioma final : public resolucion::text_table {
 public:
  // The process's table, created on first use: lenguaje/<code>.lng of codigo_de_arranque(), the
  // first of the data folders.
  static idioma& instancia();

  // The language a process starts in: the last idioma(Code) entry of arbolex.ini (else "es"), unless
  // the user's own start-up file (fichero_inicio_escribible) has one: the language the user chose last
  // wins over an exercise folder's.
  static std::string codigo_de_arranque();

  // Makes `tabla` the process's table: the user chose another language.
  static void usar(idioma tabla);

  // The table of language `codigo`, from lenguaje/<codigo>.lng found like the process's table's file.
  static idioma del_codigo(const std::string& codigo);

  // A table holding the default texts only.
  idioma();
  // The table as created in `directorio`: reads its arbolex.ini and lenguaje/<code>.lng.
  explicit idioma(const std::filesystem::path& directorio);
  // The same, with each of those relative names looked up by `buscar`.
  explicit idioma(const std::function<data_lookup(std::string_view)>& buscar);
  // The table of language `codigo`, its file lenguaje/<codigo>.lng looked up by `buscar`.
  idioma(std::string codigo, const std::function<data_lookup(std::string_view)>& buscar);

  // The current text of a key of the table (UTF-8). Naming a key that is not in the table is a
  // programming error.
  const std::string& texto(std::string_view clave) const override;

  // The language code (the table's `idioma` field).
  const std::string& language_code() const { return idioma_; }
  // The language's own name, as its file gives it (nombre_idioma); the code when the file does not.
  const std::string& language_name() const;

  // Why the language file could not be loaded (found nowhere, with the places searched; unreadable;
  // a syntax error), in words, to be shown once; empty when it loaded, or when it was rejected
  // silently for a wrong, missing or misplaced entry.
  const std::string& load_error() const { return load_error_; }

  // Whether the texts came from the language file (otherwise they are the defaults).
  bool loaded() const { return loaded_; }

 private:
  void open(std::string codigo, std::string_view origen,
            const std::function<data_lookup(std::string_view)>& buscar);
  void load(const std::filesystem::path& fichero);
  // Adds a problem to load_error(), on a line of its own.
  void tell(const std::string& message);

  std::string idioma_ = "es";
  std::vector<std::string> textos_;  // in table order
  std::string load_error_;
  std::string own_name_;
  bool loaded_ = false;
};

// An argument of a text with directives: a text (~w) or an integer (~d, or ~w in decimal).
using texto_arg = std::variant<std::string, long long>;

// Fills a text's directives left to right: ~w the next argument as plain text, ~d the next argument
// in decimal, ~n a line break, ~~ a tilde. A directive without an argument left, or one not listed
// here, is copied unchanged, so a faulty language file shows its fault instead of losing text.
std::string formatear(std::string_view formato, std::span<const texto_arg> args);
std::string formatear(std::string_view formato, std::initializer_list<texto_arg> args);

// The message that a data file was found nowhere (error_fichero_datos), naming it and the places
// searched.
std::string missing_data_message(const idioma& tabla, const data_lookup& lookup);

// The filled text of a failure report, from the process's table. error_falta_memoria is shown as it
// stands, never passed through the formatter.
std::string mensaje(const resolucion::failure_message& fallo);
std::string mensaje(const idioma& tabla, const resolucion::failure_message& fallo);
// The same for standard error: a syntax error in the form compilers use, file:line:column: sentence,
// then the line with its caret.
std::string mensaje_compilador(const idioma& tabla, const resolucion::failure_message& fallo);

}  // namespace configuracion
