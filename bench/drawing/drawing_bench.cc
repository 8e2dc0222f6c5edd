// Drawing benchmark: for full ten-way trees of about 10,000, 100,000 and 1,000,000 nodes, and for the
// permutations of eight elements (about 369,000 nodes), the time from the build to the first painted
// frame (core, conversion into items, full drawing, first paint), the time to paint one screenful at
// positions spread over the tree, the frame time while zooming from the whole tree down to twice life
// size and while panning by dragging-sized moves, the overview's map, and the memory per node. Times
// are also given per node as a ratio to the smallest tree, and paints as a fraction of a 60 Hz frame.
// Then the layout alone, as points and fitted to the texts, beside the core's build. Last, the first
// frame and the frame of the whole tree in view as shares of the build, in processor time. A third argument
// changes the branching (4 with depths 9 makes about 350,000 nodes); a fourth, no, draws by points
// instead of fitting the texts.
#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QScrollBar>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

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

// Page faults of this thread so far: on a virtual machine each costs microseconds, so the memory a
// step touches for the first time weighs as much as its work.
long page_faults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Ten clauses, each resolving t(X) into t(f(X)): a full ten-way tree down to the depth limit; and the
// permutations of a list by select/2.
void write_programs(const std::filesystem::path& dir, int branching) {
  std::ofstream program(dir / "programa.pl");
  for (int i = 0; i < branching; ++i) program << "t(X) :- t(f(X)).\n";
  std::ofstream goal(dir / "objetivo.pl");
  goal << ":- t(a).\n";
  std::ofstream perm(dir / "perm.pl");
  perm << "perm([], []).\nperm(L, [H|T]) :- sel(H, L, R), perm(R, T).\n"
          "sel(X, [X|T], T).\nsel(X, [H|T], [H|R]) :- sel(X, T, R).\n";
  std::ofstream perm_goal(dir / "perm_objetivo.pl");
  perm_goal << ":- perm([a,b,c,d,e,f,g,h], P).\n";
}

struct tree_case {
  const char* program;
  const char* goal;
  int depth;
};

struct figures {
  long nodes = 0;
  double core = 0, convert = 0, draw = 0, first_frame = 0, redraw = 0, paint_mean = 0, paint_max = 0,
         mb_per_node = 0;
  double core_cpu = 0, layout_points = 0, layout_texts = 0, kennedy_points = 0;  // CPU ms
  double fit = 0, fit_again = 0, zoom_mean = 0, zoom_max = 0, pan_mean = 0, pan_max = 0, overview = 0;
  double to_first_frame_cpu = 0;   // CPU ms from the finished build to the first frame
  double fit_cpu = 0;              // CPU ms of the first frame with the whole tree in view
  long to_first_frame_faults = 0;  // page faults meanwhile
};

// Paints the view once and returns the time it took.
double paint(const dibujo::lienzo& canvas) {
  auto start = clock_type::now();
  QImage frame = canvas.grab_view();
  return ms_since(start);
}

figures run(const std::filesystem::path& dir, const tree_case& tree, bool ajuste) {
  configuracion::informacion_general infoG;
  configuracion::informacion_visualizacion infoV;
  infoV.ajuste_textos = ajuste;
  configuracion::informacion_construccion infoC;
  configuracion::informacion_colores infoCol;
  escena::recorrido<escena::informacion_arbol> recArbol;
  escena::recorrido<escena::informacion_programa> recProg;
  dibujo::lienzo canvas;
  canvas.resize(1280, 800);
  dibujo::ejecucion ejec(&canvas, infoG, infoV, infoC, infoCol, recArbol, recProg);
  dibujo::zona_dibujo zd(canvas, recArbol, recProg, infoV, infoC, infoG, infoCol);
  figures f;

  double before = resident_mb();
  prolog::random_source random(1);
  resolucion::build_request request(random);
  request.objetivo = (dir / tree.goal).string();
  request.programa = (dir / tree.program).string();
  request.nivel = tree.depth;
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
  const double cpu_loaded = cpu_ms();
  const long faults_loaded = page_faults();
  ejec.cargar(std::move(std::get<resolucion::display_tree>(built)));
  f.convert = ms_since(start);
  start = clock_type::now();
  zd.programa_return();
  f.draw = ms_since(start);
  start = clock_type::now();
  QImage frame = canvas.grab_view();
  f.first_frame = ms_since(start);
  f.to_first_frame_cpu = cpu_ms() - cpu_loaded;
  f.to_first_frame_faults = page_faults() - faults_loaded;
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

  // The whole tree in the window, then zooming in about the root, step by step, to twice life size.
  canvas.fit_all();
  const double cpu_fit = cpu_ms();
  f.fit = paint(canvas);
  f.fit_cpu = cpu_ms() - cpu_fit;  // draws the picture of the whole tree the far-out views come from
  f.fit_again = paint(canvas);
  const escena::informacion_arbol& root = *recArbol.elemento(1);
  const QPointF at((infoG.desplazamiento + root.coordenada_x) * canvas.zoom() - h->value(),
                   root.coordenada_y * canvas.zoom() - v->value());
  int steps = 0;
  while (canvas.zoom() < 2.0) {
    canvas.zoom_by(1.25, at);
    double t = paint(canvas);
    f.zoom_mean += t;
    f.zoom_max = std::max(f.zoom_max, t);
    ++steps;
  }
  f.zoom_mean /= steps;
  // Panning at life size as a drag does: small moves, each painted.
  canvas.zoom_by(0.5, at);
  for (int i = 0; i < samples; ++i) {
    h->setValue(h->value() + 37);
    v->setValue(v->value() + (i % 2 == 0 ? 11 : -11));
    double t = paint(canvas);
    f.pan_mean += t / samples;
    f.pan_max = std::max(f.pan_max, t);
  }
  // The overview's map of the whole tree, redrawn after a change.
  auto start_map = clock_type::now();
  canvas.redraw_overview();
  f.overview = ms_since(start_map);
  // The layout alone, both ways, best of three.
  for (bool setting : {false, true}) {
    infoV.ajuste_textos = setting;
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
  recArbol.aplicar([&](const escena::informacion_arbol& item) {
    parent.push_back(item.referencia_padre ? item.referencia_padre->numero_nodo - 1 : -1);
  });
  const double before_kennedy = cpu_ms();
  const std::vector<double> offsets = resolucion::design(parent);
  f.kennedy_points = cpu_ms() - before_kennedy;
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("arbolex_bench_drawing_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Depths of the ten-way trees: 4, 5 and 6 unless given (largest, then smallest), and their branching;
  // the permutations come before the largest.
  int largest = argc > 1 ? std::atoi(argv[1]) : 6;
  int smallest = argc > 2 ? std::atoi(argv[2]) : 4;
  write_programs(dir, argc > 3 ? std::atoi(argv[3]) : 10);
  // The fifth argument, no, lays the tree out by points.
  const bool ajuste = argc <= 4 || std::string_view(argv[4]) != "no";
  std::vector<tree_case> trees;
  for (int depth = smallest; depth <= largest; ++depth) {
    if (depth == largest) trees.push_back({"perm.pl", "perm_objetivo.pl", 100});
    trees.push_back({"programa.pl", "objetivo.pl", depth});
  }
  std::printf("%9s %9s %9s %9s %9s %9s %12s %10s %10s %10s %8s\n", "nodes", "core ms", "items ms", "draw ms",
              "frame ms", "total ms", "us/node x10k", "redraw ms", "paint ms", "max ms", "KB/node");
  double reference = 0, layout_reference = 0;
  for (const tree_case& tree : trees) {
    figures f = run(dir, tree, ajuste);
    double total = f.core + f.convert + f.draw + f.first_frame;
    double per_node = total * 1000.0 / static_cast<double>(f.nodes);
    if (reference == 0) reference = per_node;
    std::printf("%9ld %9.0f %9.0f %9.0f %9.1f %9.0f %12.2f %10.0f %10.2f %10.2f %8.2f\n", f.nodes, f.core,
                f.convert, f.draw, f.first_frame, total, per_node / reference, f.redraw, f.paint_mean, f.paint_max,
                f.mb_per_node * 1024.0);
    std::printf(
        "%9s drawing, items and redraw as a share of the core's build: %.2f %.2f %.2f; paint: %.2f of "
        "a 60 Hz frame on average, %.2f at worst\n",
        "", f.draw / f.core, f.convert / f.core, f.redraw / f.core, f.paint_mean / 16.7, f.paint_max / 16.7);
    const double layout_per_node = f.layout_texts * 1000.0 / static_cast<double>(f.nodes);
    if (layout_reference == 0) layout_reference = layout_per_node;
    std::printf(
        "%9s layout (CPU): points %.0f ms (the build's own pass by points %.0f ms), fitted to the texts "
        "%.0f ms, the core's build %.0f ms; as a share of the build %.3f (%.3f) and %.3f; fitted per node, "
        "relative to the smallest tree, %.2f\n",
        "", f.layout_points, f.kennedy_points, f.layout_texts, f.core_cpu, f.layout_points / f.core_cpu,
        f.kennedy_points / f.core_cpu, f.layout_texts / f.core_cpu, layout_per_node / layout_reference);
    std::printf(
        "%9s from the finished build to the first frame %.0f ms (CPU %.0f ms, %ld page faults); whole tree in "
        "view %.1f ms (again %.1f); zooming %.1f ms "
        "a frame (worst %.1f); panning %.1f ms (worst %.1f); overview map %.0f ms\n",
        "", f.convert + f.draw + f.first_frame, f.to_first_frame_cpu, f.to_first_frame_faults, f.fit, f.fit_again,
        f.zoom_mean, f.zoom_max, f.pan_mean, f.pan_max, f.overview);
    std::printf("%9s as a share of the build (CPU): first frame %.3f, whole tree in view %.3f\n", "",
                f.to_first_frame_cpu / f.core_cpu, f.fit_cpu / f.core_cpu);
  }
  std::filesystem::remove_all(dir);
  return 0;
}
