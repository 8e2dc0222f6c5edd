// Reading and applying the start-up file.
#include "configuracion/arbolex_ini.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "configuracion/fichero_atomico.h"
#include "configuracion/permisos_ordenes.h"
#include "prolog/reader.h"
#include "prolog/text_file.h"
#include "prolog/utf8.h"
#include "prolog/writer.h"
#include "resolucion/source_file.h"
#include "resolucion/syntax_message.h"

namespace configuracion {
namespace {

// A bad entry is shown this long at most: a start-up file may hold anything.
constexpr std::size_t longest_entry_shown = 80;

// Where the last entry of `clave` stands in `text`, when there is one.
std::optional<std::pair<std::size_t, std::size_t>> last_entry(std::string_view text, std::string_view clave) {
  std::optional<std::pair<std::size_t, std::size_t>> last;
  prolog::term_arena arena;
  prolog::term_reader reader(text, arena);
  for (prolog::read_outcome read = reader.next(); read.status != prolog::read_status::end_of_file;
       read = reader.next()) {
    // A syntax error does not end the search, so an entry of the key further down is still found.
    if (read.status != prolog::read_status::term) continue;
    // Only the key and the single argument are checked, not the value: ciclo(f(x)), which as_entry
    // refuses, still counts as the last entry and is the one set_entry rewrites.
    if (prolog::is_compound(read.value) && read.value->arity == 1 && prolog::name_of(read.value).name() == clave)
      last = {read.start, read.end};
  }
  return last;
}

// The keys whose value is a number rather than a name.
bool numeric_key(std::string_view clave) { return clave == "max_nodos" || clave == "goal_width"; }

// The name a value stands for: an atom's name or a string's text, and for a numeric key an integer in
// decimal; nullopt for any other term.
std::optional<std::string> value_name(std::string_view clave, prolog::term value) {
  if (prolog::is_atom(value)) return std::string(prolog::name_of(value).name());
  if (prolog::is_string(value)) return *value->text;
  // max_nodos(5000) gives "5000", while ciclo(1) gives nothing here and ends up reported as a bad
  // entry.
  if (numeric_key(clave) && prolog::is_integer(value)) return prolog::integer_value(value).get_str();
  return std::nullopt;
}

// A goal width as written, held to its bounds; nothing for a value that is not an integer.
std::optional<int> goal_width_of(std::string_view valor) {
  const bool negative = valor.starts_with('-');
  const std::string_view digits = negative ? valor.substr(1) : valor;
  // A numeric key may also hold an atom or a string, so the text can be anything: a lone "-"
  // leaves no digits and "12a" holds a letter, and both are refused.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  if (negative) return informacion_visualizacion::goal_width_minimo;
  // The length is tested before std::stoi, which throws when a number does not fit an int. Three
  // digits reach 999 at most, so the conversion below cannot overflow.
  if (digits.size() > 3) return informacion_visualizacion::goal_width_maximo;
  // With the bounds 0 and 200, 45 stays 45 and 350 becomes 200.
  return std::min(std::stoi(std::string(digits)), informacion_visualizacion::goal_width_maximo);
}

// Refuses a bare atom such as ciclo, a term with two arguments such as ciclo(si,no), and a value
// that value_name has no text for. Whether the key is known is not asked here: read_startup_file
// decides that.
std::optional<startup_entry> as_entry(prolog::term t) {
  if (!prolog::is_compound(t) || t->arity != 1) return std::nullopt;
  std::string clave(prolog::name_of(t).name());
  auto valor = value_name(clave, t->arg(0));
  if (!valor) return std::nullopt;
  return startup_entry{std::move(clave), std::move(*valor)};
}

// UTF-8 text whose every character is below 256 (text decoded from ISO-8859-1, plus ASCII) back in
// ISO-8859-1.
std::string to_latin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    int length = 1;
    // For these characters the code point is the ISO-8859-1 byte itself: ñ, the two bytes C3 B1 in
    // UTF-8, comes out as the single byte F1.
    out += static_cast<char>(prolog::decode_utf8(utf8, i, length));
    // decode_utf8 has set length to the bytes it took, so the index moves on by whole characters.
    i += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace

startup_entries read_startup_entries(const std::filesystem::path& fichero) {
  startup_entries result;
  std::string text;
  const std::string shown = fichero.string();
  const auto status = prolog::read_text_file(fichero, text, prolog::largest_settings_file);
  if (auto refused = resolucion::unreadable_file(status, shown, prolog::largest_settings_file)) {
    // A missing start-up file is no problem: the defaults stand.
    if (status != prolog::file_status::cannot_open) result.problema = startup_problem{refused->key, refused->args};
    return result;
  }
  prolog::term_arena arena;
  prolog::term_reader reader(text, arena);
  for (;;) {
    const prolog::read_outcome read = reader.next();
    if (read.status == prolog::read_status::end_of_file) break;
    if (read.status == prolog::read_status::error) {
      // Later syntax errors are passed over in silence, since a single problem is kept for the
      // user.
      if (!result.problema) {
        resolucion::failure_message told = resolucion::syntax_message(shown, text, read.error);
        result.problema = startup_problem{std::move(told.key), std::move(told.args)};
      }
      continue;
    }
    if (auto entry = as_entry(read.value)) {
      result.entries.push_back(std::move(*entry));
    } else if (!result.problema) {
      // The term is shown much as it was written, with its own variable names. Priority 999 is
      // that of an argument, so an operator term above it, such as one built with :-, gets
      // brackets.
      const std::string entry_text = prolog::write_term(
          read.value, {.quoted = true, .names = &read.names, .priority = 999, .max_length = longest_entry_shown});
      result.problema = startup_problem{"ini_entrada", {shown, entry_text}};
    }
  }
  return result;
}

std::optional<resolucion::failure_message> read_startup_file(const std::filesystem::path& fichero,
                                                             informacion_general& general,
                                                             informacion_construccion& construccion,
                                                             informacion_colores& colores,
                                                             informacion_visualizacion& visualizacion) {
  startup_entries read = read_startup_entries(fichero);
  // Settings without an entry keep the values the caller passed in. A later value that is ignored
  // does not undo an earlier good one: etiqueta_arcos(umg) followed by etiqueta_arcos(otro) leaves
  // umg.
  for (const auto& [clave, valor] : read.entries) {
    if (clave == "idioma") {
      if (plain_language_code(valor)) general.idioma = valor;  // the language table tells a refused one
    } else if (clave == "editor") {
      general.mi_editor = valor;
      std::error_code error;
      // Set again with each editor entry, so that it belongs to the editor in force: the file's
      // absolute path when pide_permiso holds for it, else empty. An absolute path still names the
      // same file if the working directory changes.
      general.origen_editor = pide_permiso(fichero) ? std::filesystem::absolute(fichero, error).string() : "";
    } else if (clave == "edInterno") {
      general.editor_interno = valor;
    } else if (clave == "ciclo") {
      // Only si turns this on, whereas negacion below is turned off only by no: an unexpected
      // value such as yes gives false here and true there.
      construccion.deteccion_ciclos = valor == "si";
    } else if (clave == "negacion") {
      construccion.negacion = valor != "no";
    } else if (clave == "desconocido") {
      // An unknown value is not ignored for this key and the next two: it falls to error, parar or
      // pasos, even over a value set before.
      construccion.desconocido =
          valor == "fallo" ? resolucion::desconocido::fallo : resolucion::desconocido::error;
    } else if (clave == "tras_error") {
      construccion.tras_error = valor == "seguir" ? resolucion::tras_error::seguir : resolucion::tras_error::parar;
    } else if (clave == "biblioteca") {
      construccion.biblioteca =
          valor == "clausulas" ? resolucion::modo_biblioteca::clausulas : resolucion::modo_biblioteca::pasos;
    } else if (clave == "max_nodos") {
      construccion.max_nodos = valor;
    } else if (clave == "ajuste_textos") {
      visualizacion.ajuste_textos = valor != "no";
      // The restore value follows the file, so restoring the display returns to the user's choice.
      visualizacion.ajuste_textos_restauracion = visualizacion.ajuste_textos;
    } else if (clave == "etiqueta_arcos") {
      if (valor == "umg" || valor == "numclausula" || valor == "ambos" || valor == "ninguna")
        visualizacion.etiqueta_arcos = valor;
    } else if (clave == "objetivo_mostrado") {
      if (valor == "completo" || valor == "seleccionado" || valor == "elidido")
        visualizacion.objetivo_mostrado = valor;
    } else if (clave == "hide_failures") {
      visualizacion.hide_failures = valor == "si";
    } else if (clave == "goal_width") {
      if (const auto width = goal_width_of(valor)) visualizacion.goal_width = *width;
    } else {
      // This branch takes each key not matched above, so a new setting needs its own branch before
      // it.
      colores.procesar_color(clave, valor);
    }
  }
  // The well-formed entries have been applied by now: a returned problem does not mean that the
  // settings were left alone.
  if (!read.problema) return std::nullopt;
  return resolucion::failure_message{read.problema->clave, read.problema->args};
}

std::string startup_epilogue(const resolucion::failure_message& problema) {
  // Reading went on past a syntax error: the entries before and after it are in force.
  if (!resolucion::is_syntax_message(problema)) return {};
  return idioma::instancia().texto("ini_parte_ignorada");
}

std::string set_entry(std::string_view text, std::string_view clave, std::string_view valor) {
  // The value is written as an atom even for a numeric key. value_name accepts atoms there, so a
  // quoted '60' still reads back as the width 60.
  const std::string entry = std::string(clave) + "(" + prolog::quoted_atom(valor) + ").";
  std::string out(text);
  // The last entry is the one to rewrite because it wins on reading; changing an earlier duplicate
  // would have no effect.
  if (const auto last = last_entry(text, clave))
    return out.replace(last->first, last->second - last->first, entry);
  // Without this line break, a last line holding a % comment would swallow the new entry.
  if (!out.empty() && out.back() != '\n') out += '\n';
  // A file that ends inside a comment would take the entry into it: the comment is closed first.
  const auto appended = [&](std::string_view before) {
    std::string whole = std::string(before) + entry + '\n';
    // The result is read back as a check: the entry counts only if the reader finds it starting
    // exactly where it was put. Inside an open comment it would not be found.
    const auto read = last_entry(whole, clave);
    return read && read->first == before.size() ? std::optional<std::string>(std::move(whole)) : std::nullopt;
  };
  if (auto whole = appended(out)) return *whole;
  if (auto whole = appended(out + "*/\n")) return *whole;
  return out + entry + '\n';
}

std::optional<std::error_code> save_entry(const std::filesystem::path& fichero, std::string_view clave,
                                          std::string_view valor) {
  std::error_code error;
  std::string bytes;
  if (std::filesystem::exists(fichero, error)) {
    // Each failure returns before anything is written, so a file that could not be read whole is
    // not replaced by one holding just the new entry.
    switch (prolog::read_file_bytes(fichero, bytes, prolog::largest_settings_file)) {
      case prolog::file_status::read: break;
      case prolog::file_status::cannot_open: return std::error_code(errno, std::generic_category());
      case prolog::file_status::not_regular: return std::make_error_code(std::errc::invalid_argument);
      case prolog::file_status::too_large: return std::make_error_code(std::errc::file_too_large);
    }
  } else if (fichero.has_parent_path()) {
    // For a missing file bytes stays empty, and set_entry then gives a text with this single
    // entry.
    std::filesystem::create_directories(fichero.parent_path(), error);
    if (error) return error;
  }
  const std::string text = prolog::decode_text(bytes);
  // decode_text changes the bytes only when they were not UTF-8, so a difference marks a file in
  // ISO-8859-1, to be written back that way.
  const bool latin1 = text != bytes;
  const std::string updated = set_entry(text, clave, valor);
  return write_atomically(fichero, latin1 ? to_latin1(updated) : updated);
}

void choose_start_font(const informacion_general& general, informacion_visualizacion& visualizacion) {
  const int size = general.editor_chico() ? 10 : 12;
  visualizacion.fuente = size;
  visualizacion.fuente_restauracion = size;
}

}  // namespace configuracion
