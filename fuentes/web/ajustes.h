// The settings a build of the web page was made with, which its drawing uses too.
#pragma once

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"

namespace web {

struct ajustes {
  configuracion::informacion_general general;
  configuracion::informacion_construccion construccion;
  configuracion::informacion_colores colores;
  configuracion::informacion_visualizacion visualizacion;
};

}  // namespace web
