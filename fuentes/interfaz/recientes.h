// The program and goal pairs built last, newest first, kept between runs in recientes.ini in the
// user's configuration folder, for the Archivo menu.
#pragma once

#include <QString>

#include <vector>

namespace interfaz {

struct par_reciente {
  QString programa;  // absolute paths, so that they work from any working directory
  QString objetivo;
  bool operator==(const par_reciente&) const = default;
};

class recientes {
 public:
  static constexpr int maximo = 8;

  // The list kept in `fichero` (an ini file); empty when it does not exist yet.
  explicit recientes(QString fichero);

  std::vector<par_reciente> lista() const;

  // Puts the pair first (taking it out of the place it had) and keeps at most `maximo`; the paths
  // are made absolute against the working directory.
  void anadir(const QString& programa, const QString& objetivo);

 private:
  QString fichero_;
};

}  // namespace interfaz
