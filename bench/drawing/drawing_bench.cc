// Drawing benchmark: for full ten-way trees of about 10,000, 100,000 and 1,000,000 nodes, the time from
// the build to the first painted frame (core, conversion into items, full drawing, first paint), the
// time to paint one screenful at positions spread over the tree, and the memory per node. Times are
// also given per node as a ratio to the smallest tree, and paints as a fraction of a 60 Hz frame. Then
// the layout alone, as points and fitted to the texts, beside the core's build. A third argument
// changes the branching (4 with depths 9 makes about 350,000 nodes).
#include <QApplication>
#include <QScrollBar>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "dibujo/ejecucion.h"
#include "dibujo/lienzo.h"
#include "dibujo/zona_dibujo.h"
#include "resolucion/layout.h"
#include "resolucion/resolver.h"

namespace {

using clock_type = std::chrono::steady_clock;

double ms_since(clock_type::time_point start) {
  return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}

// CPU time of this thread: the figures beside the build stay fair on a busy machine.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Ten clauses, each resolving t(X) into t(f(X)): a full ten-way tree down to the depth limit.
void write_program(const std::filesystem::path& dir, int branching) {
  std::ofstream program(dir / "programa.pl");
  for (int i = 0; i < branching; ++i) program << "t(X) :- t(f(X)).\n";
  std::ofstream goal(dir / "objetivo.pl");
  goal << ":- t(a).\n";
}

struct figures {
  long nodes = 0;
  double core = 0, convert = 0, draw = 0, first_frame = 0, redraw = 0, paint_mean = 0, paint_max = 0, mb_per_node = 0;
  double core_cpu = 0, layout_points = 0, layout_texts = 0, kennedy_points = 0;  // CPU ms
};

figures run(const std::filesystem::path& dir, int depth) {
  interfaz::informacion_general infoG;
  interfaz::informacion_visualizacion infoV;
  interfaz::informacion_construccion infoC;
  interfaz::informacion_colores infoCol;
  dibujo::recorrido<dibujo::informacion_arbol> recArbol;
  dibujo::recorrido<dibujo::informacion_programa> recProg;
  dibujo::lienzo canvas;
  canvas.resize(1280, 800);
  dibujo::ejecucion ejec(&canvas, infoG, infoV, infoC, infoCol, recArbol, recProg);
  dibujo::zona_dibujo zd(canvas, recArbol, recProg, infoV, infoC, infoG, infoCol);
  figures f;

  double before = resident_mb();
  prolog::random_source random(1);
  resolucion::build_request request(random);
  request.objetivo = (dir / "objetivo.pl").string();
  request.programa = (dir / "programa.pl").string();
  request.nivel = depth;
  auto start = clock_type::now();
  const double cpu_start = cpu_ms();
  resolucion::result_of_build built = resolucion::resolver_xpce(request);
  f.core = ms_since(start);
  f.core_cpu = cpu_ms() - cpu_start;
  if (!std::holds_alternative<resolucion::display_tree>(built)) {
    std::fprintf(stderr, "build failed: %s\n", std::get<resolucion::failure_message>(built).key.c_str());
    return f;
  }
  start = clock_type::now();
  ejec.cargar(std::move(std::get<resolucion::display_tree>(built)));
  f.convert = ms_since(start);
  start = clock_type::now();
  zd.programa_return();
  f.draw = ms_since(start);
  start = clock_type::now();
  QImage frame = canvas.grab_view();
  f.first_frame = ms_since(start);
  f.nodes = recArbol.longitud();
  f.mb_per_node = (resident_mb() - before) / static_cast<double>(f.nodes);
  // A display setting changed: everything drawn again, and painted.
  infoV.etiqueta_arcos = "umg";
  start = clock_type::now();
  zd.hasta_indice();
  frame = canvas.grab_view();
  f.redraw = ms_since(start);

  // Screenfuls spread over the width of the tree, at the rows of its deeper levels.
  QScrollBar* h = canvas.horizontalScrollBar();
  QScrollBar* v = canvas.verticalScrollBar();
  const int samples = 60;
  for (int i = 0; i < samples; ++i) {
    h->setValue(h->minimum() + static_cast<int>((static_cast<double>(h->maximum() - h->minimum()) * i) / samples));
    v->setValue(v->minimum() + (v->maximum() - v->minimum()) * (i % 3) / 2);
    start = clock_type::now();
    frame = canvas.grab_view();
    double t = ms_since(start);
    f.paint_mean += t / samples;
    f.paint_max = std::max(f.paint_max, t);
  }

  // The layout alone, both ways, best of three.
  for (const char* ajuste : {"no", "si"}) {
    infoV.ajuste_textos = ajuste;
    double best = 0;
    for (int i = 0; i < 3; ++i) {
      const double before_layout = cpu_ms();
      ejec.parametrizar();
      const double t = cpu_ms() - before_layout;
      best = i == 0 ? t : std::min(best, t);
    }
    (infoV.fits_texts() ? f.layout_texts : f.layout_points) = best;
  }
  // By points the offsets come with the build: its own Kennedy pass on the same tree, for comparison.
  std::vector<int> parent;
  recArbol.aplicar([&](const dibujo::informacion_arbol& item) {
    parent.push_back(item.referencia_padre ? item.referencia_padre->numero_nodo - 1 : -1);
  });
  const double before_kennedy = cpu_ms();
  const std::vector<double> offsets = dibujo::design(parent);
  f.kennedy_points = cpu_ms() - before_kennedy;
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("arbolex_bench_drawing_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Depths of the trees: 4, 5 and 6 unless given (largest, then smallest), and the branching.
  int largest = argc > 1 ? std::atoi(argv[1]) : 6;
  int smallest = argc > 2 ? std::atoi(argv[2]) : 4;
  write_program(dir, argc > 3 ? std::atoi(argv[3]) : 10);
  std::printf("%9s %9s %9s %9s %9s %9s %12s %10s %10s %10s %8s\n", "nodes", "core ms", "items ms", "draw ms",
              "frame ms", "total ms", "us/node x10k", "redraw ms", "paint ms", "max ms", "KB/node");
  double reference = 0, layout_reference = 0;
  for (int depth = smallest; depth <= largest; ++depth) {
    figures f = run(dir, depth);
    double total = f.core + f.convert + f.draw + f.first_frame;
    double per_node = total * 1000.0 / static_cast<double>(f.nodes);
    if (reference == 0) reference = per_node;
    std::printf("%9ld %9.0f %9.0f %9.0f %9.1f %9.0f %12.2f %10.0f %10.2f %10.2f %8.2f\n", f.nodes, f.core,
                f.convert, f.draw, f.first_frame, total, per_node / reference, f.redraw, f.paint_mean, f.paint_max,
                f.mb_per_node * 1024.0);
    std::printf("%9s drawing, items and redraw as a share of the core's build: %.2f %.2f %.2f; paint: %.2f of "
                "a 60 Hz frame on average, %.2f at worst\n",
                "", f.draw / f.core, f.convert / f.core, f.redraw / f.core, f.paint_mean / 16.7, f.paint_max / 16.7);
    const double layout_per_node = f.layout_texts * 1000.0 / static_cast<double>(f.nodes);
    if (layout_reference == 0) layout_reference = layout_per_node;
    std::printf("%9s layout (CPU): points %.0f ms (the build's own pass by points %.0f ms), fitted to the texts "
                "%.0f ms, the core's build %.0f ms; as a share of the build %.3f (%.3f) and %.3f; fitted per node, "
                "relative to the smallest tree, %.2f\n",
                "", f.layout_points, f.kennedy_points, f.layout_texts, f.core_cpu, f.layout_points / f.core_cpu,
                f.kennedy_points / f.core_cpu, f.layout_texts / f.core_cpu, layout_per_node / layout_reference);
  }
  std::filesystem::remove_all(dir);
  return 0;
}
