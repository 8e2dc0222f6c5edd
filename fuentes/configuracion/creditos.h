// The program's title and the two names of the About dialog's credit lines.
#pragma once

namespace configuracion {

inline constexpr const char* titulo_programa = "Arbolex 3.2";
inline constexpr const char* nombre_director = "Arbolex project";
inline constexpr const char* nombre_alumno = "Arbolex contributors";

}  // namespace configuracion
