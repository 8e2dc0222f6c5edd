// Tree building speed and memory. Figures are ratios against reference runs made in the same process:
// the fast builder against the reference algorithms on one tree, and a tree of a million nodes against
// a small tree of the same program (per node), so that they do not depend on the machine. Also what a
// stop by the default memory guard costs, which must stay within seconds and well under 1 GB.
// BENCH_NIVEL sets the large tree's depth limit (19 by default: a million nodes).
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "resolucion/resolver.h"

namespace {

// Processor time of this process, so that other work on the machine does not change the figures.
double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct run {
  double seconds = 0;
  std::size_t nodes = 0;
};

run build(const std::string& program, const std::string& goal, int nivel, bool detection, bool literal,
          resolucion::seleccion regla = resolucion::seleccion::izquierda,
          std::optional<std::size_t> max_nodes = 4'000'000) {
  prolog::random_source random(1);
  resolucion::build_request request(random);
  request.programa = program;
  request.objetivo = goal;
  request.nivel = nivel;
  request.regla_seleccion = regla;
  request.deteccion_ciclos = detection;
  request.literal_oracles = literal;
  request.max_nodes = max_nodes;
  double start = cpu_seconds();
  auto result = resolucion::resolver_xpce(request);
  run r;
  r.seconds = cpu_seconds() - start;
  if (auto* tree = std::get_if<resolucion::display_tree>(&result)) r.nodes = tree->nodes.size();
  else std::fprintf(stderr, "build failed: %s\n", std::get<resolucion::failure_message>(result).key.c_str());
  return r;
}

long peak_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main() {
  auto dir = std::filesystem::temp_directory_path() / "arbolex_bench_resolucion";
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const char* text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  };
  // A binary tree: every node has two children until the depth limit.
  std::string binary = write("binario.pl", "n(X, L) :- n(s(X), [a|L]).\nn(X, L) :- n(t(X), [b|L]).\n");
  std::string binary_goal = write("obj_binario.pl", ":- n(z, []).");
  // Loops and repetitions everywhere, for the loop test.
  // Paths in a graph with cycles: many nodes repeat nodes of other branches.
  std::string loops = write("ciclos.pl",
                            "camino(X, Y) :- arco(X, Y).\ncamino(X, Y) :- arco(X, Z), camino(Z, Y).\n"
                            "arco(a, b).\narco(b, c).\narco(c, a).\narco(b, d).\narco(d, e).\narco(e, b).\n"
                            "arco(c, f).\narco(f, a).\n");
  std::string loops_goal = write("obj_ciclos.pl", ":- camino(a, Y), camino(Y, W).");

  // First, while the process's peak memory is still its own: a tree that only the memory guard stops,
  // with the default budget.
  std::string perm = write("perm.pl",
                           "sel(X, [X|T], T).\nsel(X, [H|T], [H|R]) :- sel(X, T, R).\n"
                           "perm([], []).\nperm(L, [H|T]) :- sel(H, L, R), perm(R, T).\n");
  std::string perm_goal = write("obj_perm.pl", ":- perm([a,b,c,d], P).");
  run guarded = build(perm, perm_goal, 100, false, false, resolucion::seleccion::derecha, std::nullopt);
  std::printf(
      "perm/2 right to left at depth 100, stopped by the default memory guard at %zu nodes: "
      "%.2f s of processor time, peak memory %.0f MiB\n",
      guarded.nodes, guarded.seconds, peak_rss_kib() / 1024.0);

  struct oracle_case {
    const char* what;
    std::string program, goal;
    int nivel;
  };
  const oracle_case oracle_cases[] = {{"graph paths", loops, loops_goal, 40},
                                      {"binary tree", binary, binary_goal, 11}};
  for (const auto& c : oracle_cases) {
    run literal = build(c.program, c.goal, c.nivel, true, true);
    run fast = build(c.program, c.goal, c.nivel, true, false);
    std::printf("%s, cycle detection on, %zu nodes: reference algorithms / fast builder = %.1f\n", c.what,
                fast.nodes, literal.seconds / fast.seconds);
  }

  run small = build(binary, binary_goal, 13, true, false);
  const char* nivel = std::getenv("BENCH_NIVEL");
  run large = build(binary, binary_goal, nivel ? std::atoi(nivel) : 19, true, false);
  long rss_after = peak_rss_kib();
  std::printf("binary tree: %zu nodes against %zu: time per node, large / small = %.2f\n", large.nodes,
              small.nodes, (large.seconds / large.nodes) / (small.seconds / small.nodes));
  std::printf("binary tree of %zu nodes: %.2f s of processor time, peak memory %.0f bytes per node\n", large.nodes,
              large.seconds, static_cast<double>(rss_after) * 1024.0 / large.nodes);
  std::filesystem::remove_all(dir);
  return 0;
}
