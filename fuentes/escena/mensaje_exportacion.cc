/*
 * Turns a failed export into a message in the process's language, choosing the text by the kind of
 * error and filling in the file name or the figures that the error carries.
 */
#include "escena/mensaje_exportacion.h"

#include <cmath>

#include "configuracion/idioma.h"
#include "configuracion/motivo.h"

namespace escena {

std::string mensaje_exportacion(const std::string& fichero, const export_error& error) {
  const configuracion::idioma& tabla = configuracion::idioma::instancia();
  switch (error.tipo) {
    case export_error::kind::file: return configuracion::error_escritura(fichero, error.code);
    case export_error::kind::too_large:
      // The pixel limit is given in millions, rounded to a whole number like the largest side.
      return configuracion::formatear(
          tabla.texto("error_png_grande"),
          {error.width, error.height, std::llround(png_largest_side), std::llround(png_most_pixels / 1e6)});
    case export_error::kind::too_many_slides:
      return configuracion::formatear(tabla.texto("error_beamer_grande"), {error.width});
    // Leaves the switch for the general write error below, with the drawing itself given as the
    // reason.
    case export_error::kind::drawing: break;
  }
  return configuracion::formatear(tabla.texto("error_escritura"), {fichero, tabla.texto("motivo_dibujo")});
}

}  // namespace escena
