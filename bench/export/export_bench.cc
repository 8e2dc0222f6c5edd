// Export benchmark: for full ten-way trees of about 1,000 and 10,000 nodes, the time to make each
// file of the drawing (EPS, PDF, SVG, PNG) and its size, beside the time to draw the same tree on the
// canvas (clearing it and adding every graphical), measured in the same process as the reference.
#include <unistd.h>
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "dibujo/ejecucion.h"
#include "dibujo/lienzo.h"
#include "dibujo/zona_dibujo.h"
#include "escena/exportar_escena.h"
#include "resolucion/resolver.h"

namespace {

using clock_type = std::chrono::steady_clock;

double ms_since(clock_type::time_point start) {
  return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}

// Ten clauses, each resolving t(X) into t(f(X)): a full ten-way tree down to the depth limit.
void write_program(const std::filesystem::path& dir) {
  std::ofstream program(dir / "programa.pl");
  for (int i = 0; i < 10; ++i) program << "t(X) :- t(f(X)).\n";
  std::ofstream goal(dir / "objetivo.pl");
  goal << ":- t(a).\n";
}

// The best of `runs` timings of `work`, in milliseconds.
template <typename Work>
double best_of(int runs, Work work) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    auto start = clock_type::now();
    work();
    best = std::min(best, ms_since(start));
  }
  return best;
}

void run(const std::filesystem::path& dir, int depth) {
  configuracion::informacion_general infoG;
  configuracion::informacion_visualizacion infoV;
  configuracion::informacion_construccion infoC;
  configuracion::informacion_colores infoCol;
  escena::recorrido<escena::informacion_arbol> recArbol;
  escena::recorrido<escena::informacion_programa> recProg;
  dibujo::lienzo canvas;
  dibujo::ejecucion ejec(&canvas, infoG, infoV, infoC, infoCol, recArbol, recProg);
  dibujo::zona_dibujo zd(canvas, recArbol, recProg, infoV, infoC, infoG, infoCol);
  infoG.programa = (dir / "programa.pl").string();
  infoG.objetivo = (dir / "objetivo.pl").string();
  infoC.nivel = depth;
  if (!ejec.construir()) {
    std::printf("build failed\n");
    return;
  }
  const double draw = best_of(3, [&] { zd.programa_return(); });
  const escena::rect area = *canvas.scene().bounds();
  std::printf("%ld nodes, drawing %.0f x %.0f px; drawing on the canvas %.1f ms (reference)\n",
              static_cast<long>(recArbol.longitud()), area.w, area.h, draw);
  const struct {
    const char* name;
    escena::export_format format;
  } formats[] = {{"eps", escena::export_format::eps},
                 {"pdf", escena::export_format::pdf},
                 {"svg", escena::export_format::svg},
                 {"png", escena::export_format::png}};
  for (const auto& f : formats) {
    std::size_t bytes = 0;
    const double ms = best_of(3, [&] {
      auto file = escena::drawing_file(canvas.scene(), f.format);
      bytes = std::holds_alternative<std::string>(file) ? std::get<std::string>(file).size() : 0;
    });
    std::printf("  %s  %8.1f ms  %5.2f x reference  %8.1f KB  %6.0f bytes per node\n", f.name, ms, ms / draw,
                bytes / 1024.0, static_cast<double>(bytes) / static_cast<double>(recArbol.longitud()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  char pattern[] = "/tmp/arbolex-bench-export-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  write_program(dir);
  for (int depth : {3, 4}) run(dir, depth);
  std::filesystem::remove_all(dir);
  return 0;
}
