// Helpers of the resolution tests: program and goal files in a fresh folder, builds, and a one-line
// dump per node that tests compare as text.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "prolog/random.h"
#include "resolucion/resolver.h"

namespace resolucion::testing {

// Each object owns one directory, which is made by the constructor and removed with its contents
// by the destructor. A path returned by write() or path() is therefore only good while the object
// lives, and a test must keep it in scope until it has finished reading.
class files {
 public:
  files() {
    // The counter separates objects within a process, and the process id separates test processes
    // that run at the same time.
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("arbolex_resolucion_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
  }
  ~files() { std::filesystem::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& text) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is handed out. Binary mode keeps the line ends as given, and an existing file of
    // that name is replaced.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

// The settings of one build, with readable defaults.
struct settings {
  int nivel = 10;
  busqueda regla_busqueda = busqueda::arriba;
  seleccion regla_seleccion = seleccion::izquierda;
  bool deteccion_ciclos = false;
  bool literal_oracles = false;
  bool negacion = true;
  desconocido unknown_procedures = desconocido::error;
  tras_error after_error = tras_error::parar;
  std::uint64_t seed = 1;
  bool biblioteca = false;  // with the shipped list library
  modo_biblioteca modo = modo_biblioteca::pasos;
};

// The list library the program ships.
inline std::string library_file() { return std::string(ARBOLEX_SOURCE_DIR) + "/biblioteca/listas.pl"; }

// The text in printed joins the pieces of the tree's salida in order; it stays empty when the
// build gave no tree.
struct build_output {
  result_of_build result;
  std::string printed;
};

// The directory lives until this function returns, so the program and goal files exist for the
// whole of resolver_xpce but are gone when the caller looks at the result. A fixed default seed
// gives every build the same random source.
inline build_output build(const std::string& program, const std::string& goal, const settings& s = {}) {
  files f;
  prolog::random_source random(s.seed);
  build_request request(random);
  request.programa = f.write("programa.pl", program);
  request.objetivo = f.write("objetivo.pl", goal);
  request.nivel = s.nivel;
  request.regla_busqueda = s.regla_busqueda;
  request.regla_seleccion = s.regla_seleccion;
  request.deteccion_ciclos = s.deteccion_ciclos;
  request.literal_oracles = s.literal_oracles;
  request.negacion = s.negacion;
  request.unknown_procedures = s.unknown_procedures;
  request.after_error = s.after_error;
  if (s.biblioteca) request.fichero_biblioteca = library_file();
  request.biblioteca = s.modo;
  result_of_build result = resolver_xpce(request);
  std::string printed;
  if (const auto* tree = std::get_if<display_tree>(&result))
    for (const printed_text& piece : tree->salida) printed += piece.texto;
  // The output is collected above because the move here empties the local result.
  return {std::move(result), printed};
}

inline std::string join(const std::vector<std::string>& texts) {
  std::string out;
  for (const auto& t : texts) out += (out.empty() ? "" : ", ") + t;
  return out;
}

// "n: goals | unifier | answer | parent-literal | level:selected kind | end"
inline std::string dump(const display_node& n) {
  std::ostringstream out;
  out << n.numero << ": " << join(n.objetivo) << " | " << n.sustitucion << " | " << n.respuesta << " | "
      << n.objetivo_padre << " | " << n.nivel << ":" << n.seleccionado << " ";
  switch (n.paso) {
    case step_kind::cl: out << "cl(" << n.paso_numero << ")"; break;
    case step_kind::prim: out << "prim"; break;
    case step_kind::ac: out << "ac(" << n.paso_numero << ")"; break;
  }
  out << " | ";
  switch (n.fin) {
    // Failure has no end mark of its own here: a node marked hijos that has no children is written
    // as fallo.
    case end_mark::hijos: out << (n.hijos.empty() ? "fallo" : "nodo"); break;
    case end_mark::exito: out << "exito"; break;
    case end_mark::tope: out << "tope"; break;
    case end_mark::corte: out << "corte(" << n.marca_nodo << ")"; break;
    case end_mark::error: out << "error(" << (n.error ? n.error->termino : "") << ")"; break;
    case end_mark::ciclo:
      out << "ciclo(" << n.marca_nodo << ", " << (n.clase == loop_kind::ciclica ? "ciclica" : "repetida") << ")";
      break;
  }
  return out.str();
}

inline std::vector<std::string> dump(const display_tree& tree) {
  std::vector<std::string> lines;
  for (const auto& n : tree.nodes) lines.push_back(dump(n));
  return lines;
}

// A failed build is recorded as a test failure without throwing, and an empty tree is returned so
// that the caller can go on. Otherwise the reference points into out, which must outlive it.
inline const display_tree& tree_of(const build_output& out) {
  if (const auto* failure = std::get_if<failure_message>(&out.result)) {
    ADD_FAILURE() << "build failed: " << failure->key;
    static const display_tree none;
    return none;
  }
  return std::get<display_tree>(out.result);
}

// A tree taken out of a temporary build.
inline display_tree tree_of(build_output&& out) {
  // Inside the function out is an lvalue, so this calls the overload above and not itself.
  // Returning by value copies the tree before the temporary dies.
  const display_tree& tree = tree_of(out);
  return tree;
}

// For every node, whether it belongs to the main tree rather than to a subsidiary tree (\+, findall).
inline std::vector<bool> in_main_tree(const display_tree& tree) {
  // Numbers start at 1, hence the index minus one. One pass is enough only if a parent comes
  // before its children, since a child reads its parent's entry. A subsidiary root turns false and
  // its descendants inherit that; nodes with padre 0 stay true.
  std::vector<bool> main(tree.nodes.size(), true);
  for (const auto& n : tree.nodes)
    if (n.padre)
      main[static_cast<std::size_t>(n.numero) - 1] = main[static_cast<std::size_t>(n.padre) - 1] && !n.subsidiaria;
  return main;
}

// The answers of the main tree's success leaves, in tree order.
inline std::vector<std::string> answers(const display_tree& tree) {
  std::vector<std::string> out;
  // Without this filter the successes inside a negation or a findall would be counted as answers
  // of the goal.
  const std::vector<bool> main = in_main_tree(tree);
  for (const auto& n : tree.nodes)
    if (main[static_cast<std::size_t>(n.numero) - 1] && n.fin == end_mark::exito) out.push_back(n.respuesta);
  return out;
}

// The end marks in pre-order, compactly: "nodo fallo exito ...".
inline std::string marks(const display_tree& tree) {
  std::string out;
  for (const auto& n : tree.nodes) {
    std::string line = dump(n);
    // The end mark is what follows the last separator of the dumped line: "... | 2:1 cl(1) | nodo"
    // gives "nodo".
    out += (out.empty() ? "" : " ") + line.substr(line.rfind("| ") + 2);
  }
  return out;
}

}  // namespace resolucion::testing
