// Listing the example pairs of a folder and reading their descriptions.
#include "configuracion/ejemplos.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

#include "prolog/utf8.h"

namespace configuracion {
namespace {

constexpr std::string_view goal_suffix = "_objetivo.pl";
// The head of a program that may hold its description: its first comment lines.
constexpr int head_lines = 20;

bool is_file(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "<code>: text" of one comment line (without its %), or nothing when the line is not of that form.
std::optional<std::pair<std::string_view, std::string_view>> tagged_line(std::string_view line) {
  line = trimmed(line);
  const auto colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view code = line.substr(0, colon);
  if (!std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; })) return std::nullopt;
  return std::pair{code, trimmed(line.substr(colon + 1))};
}

// The description of the program in `code`, else in Spanish, from its leading comment lines. Each
// line is decoded on its own: UTF-8, or ISO-8859-1 when it is not valid UTF-8.
std::string description_of(const std::filesystem::path& programa, std::string_view code) {
  std::ifstream in(programa, std::ios::binary);
  std::string spanish;
  std::string line;
  for (int n = 0; n < head_lines && std::getline(in, line) && line.starts_with('%'); ++n) {
    const std::string text = prolog::decode_text(std::string_view(line).substr(1));
    const auto tagged = tagged_line(text);
    if (!tagged) continue;
    if (tagged->first == code) return std::string(tagged->second);
    if (tagged->first == "es" && spanish.empty()) spanish = tagged->second;
  }
  return spanish;
}

example make_example(std::string nombre, std::filesystem::path programa, std::filesystem::path objetivo,
                     std::string_view code) {
  std::string descripcion = description_of(programa, code);
  return {std::move(nombre), std::move(programa), std::move(objetivo), std::move(descripcion)};
}

}  // namespace

std::string example::titulo() const {
  if (descripcion.empty()) return nombre;
  return descripcion.substr(0, descripcion.find(": "));
}

std::vector<example> list_examples(const std::filesystem::path& folder, std::string_view code) {
  std::vector<example> others;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string goal = entry.path().filename().string();
    if (goal.size() <= goal_suffix.size() || !goal.ends_with(goal_suffix)) continue;
    std::string nombre = goal.substr(0, goal.size() - goal_suffix.size());
    const std::filesystem::path programa = folder / (nombre + ".pl");
    if (!is_file(programa) || !is_file(entry.path())) continue;
    others.push_back(make_example(std::move(nombre), programa, entry.path(), code));
  }
  std::ranges::sort(others, {}, &example::nombre);

  std::vector<example> all;
  const std::filesystem::path start_programa = folder / std::filesystem::path(ejemplo_programa).filename();
  const std::filesystem::path start_objetivo = folder / std::filesystem::path(ejemplo_objetivo).filename();
  if (is_file(start_programa) && is_file(start_objetivo))
    all.push_back(make_example(start_programa.stem().string(), start_programa, start_objetivo, code));
  all.insert(all.end(), std::make_move_iterator(others.begin()), std::make_move_iterator(others.end()));
  return all;
}

}  // namespace configuracion
