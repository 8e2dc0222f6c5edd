// Memory benchmark: the resident size of the main window on the example tree, then on a tree of about
// 360,000 nodes, then on the example tree again: what a big tree leaves behind once it is replaced.
#include <unistd.h>
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "interfaz/myapp.h"

namespace {

double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());  // the recent files go there
  // 71 facts and a goal of three literals: 1 + 71 + 71^2 + 71^3 = 363,024 nodes.
  const QString big = dir.filePath("grande.pl"), big_goal = dir.filePath("grande_objetivo.pl");
  {
    std::ofstream program(big.toStdString());
    for (int i = 1; i <= 71; ++i) program << "p(" << i << ").\n";
    std::ofstream(big_goal.toStdString()) << ":- p(X), p(Y), p(Z).\n";
  }
  interfaz::myapp window;
  if (!window.arrancar()) return 1;
  const interfaz::ficheros small{QString::fromStdString(window.infoG().programa),
                                 QString::fromStdString(window.infoG().objetivo)};
  const double start = resident_mb();
  if (!window.consultar_ficheros({big, big_goal})) return 1;
  const int nodes = window.infoG().numero_nodos;
  const double with_big = resident_mb();
  if (!window.consultar_ficheros(small)) return 1;
  const double after = resident_mb();
  std::printf(
      "resident MB: example tree %.0f, %d-node tree %.0f, example tree again %.0f (%.0f MB above the start)\n",
      start, nodes, with_big, after, after - start);
  return 0;
}
