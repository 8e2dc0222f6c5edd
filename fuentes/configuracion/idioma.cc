// The language table: default texts, creation from the start-up file's code, all-or-nothing loading
// of the language file, and the text formatter.
#include "configuracion/idioma.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <unordered_map>

#include "configuracion/arbolex_ini.h"
#include "configuracion/data_paths.h"
#include "prolog/number_limits.h"
#include "prolog/reader.h"
#include "prolog/text_file.h"
#include "resolucion/failure.h"
#include "resolucion/source_file.h"
#include "resolucion/syntax_message.h"

namespace configuracion {
namespace {

// Gives the program its visible texts by key: Spanish by default, another language when its file
// loads. A table starts as a copy of this array; open checks the language code and finds the file,
// load reads it, and texto then finds a text by its key's position here. formatear fills the
// places in a text, and the mensaje functions use both to word a failure. The order of this array
// is a contract with the language files, whose entries load matches one by one in the same
// sequence, so a new key belongs at the end, with the array's size raised.
constexpr std::array<text_entry, 284> kDefaults{{
    {"completar", "Completar"},
    {"iniciar", "Iniciar"},
    {"cancelar", "Cancelar"},
    {"aceptar", "Aceptar"},
    {"construccion_del_arbol", "Construcción del árbol"},
    {"nivel", "Nivel (-+)"},
    {"deteccion_de_ciclos", "Detección de ciclos (q)"},
    {"regla_de_seleccion", "Regla de selección (e r t)"},
    {"regla_de_busqueda", "Regla de búsqueda (d f g)"},
    {"si", "Sí"},
    {"no", "No"},
    {"izquierda", "Izqda-Drcha"},
    {"derecha", "Drcha-Izqda"},
    {"indeterminada", "Indeterminada"},
    {"arriba", "Arriba-abajo"},
    {"abajo", "Abajo-arriba"},
    {"visualizacion", "Visualización"},
    {"factor_horizontal", "Factor horizontal (cursor izda-drcha)"},
    {"salto_vertical", "Salto vertical (cursor arriba-abajo)"},
    {"desplazamiento_horizontal", "Despl. horizontal (SHIFT + cursor izda-drcha)"},
    {"desplazamiento_vertical", "Despl. vertical (SHIFT + cursor arriba-abajo)"},
    {"tamano_fuente", "Tamaño fuente"},
    {"etiqueta_de_arcos", "Etiqueta de arcos (z)"},
    {"umg", "U.M.G."},
    {"numero_clausula", "Núm. cláusula"},
    {"ambos", "Ambos"},
    {"objetivo_mostrado", "Objetivo mostrado (a)"},
    {"completo", "Completo"},
    {"seleccionado", "Seleccionado"},
    {"alineacion_objetivos", "Alineación objetivos (o)"},
    {"edicion", "Edición"},
    {"programa", "Programa"},
    {"objetivo", "Objetivo"},
    {"datos", "Datos"},
    {"datos_consultar", "Consultar"},
    {"datos_guardar", "Guardar"},
    {"explorar", "Explorar..."},
    {"detalles", "Detalles (*)"},
    {"estado", "Estado"},
    {"incompleto", "Incompleto"},
    {"numero_nodos", "Número nodos"},
    {"maxima_profundidad", "Máxima profundidad"},
    {"numero_de_paginas", "Número de páginas"},
    {"horizontal", "Horizontal"},
    {"vertical", "Vertical"},
    {"guardar_en_postscript", "Guardar en postscript"},
    {"nombre_del_fichero", "Nombre del fichero"},
    {"archivo_menu", "Archivo"},
    {"editar_menu", "Editar"},
    {"ejecutar_menu", "Ejecutar"},
    {"configuracion_menu", "Configuración"},
    {"ayuda_menu", "Ayuda"},
    {"consultar_menu", "Consultar..."},
    {"guardar_menu", "Guardar..."},
    {"detalles_menu", "Detalles...(*)"},
    {"imprimir_menu", "Imprimir..."},
    {"exportar_menu", "Exportar..."},
    {"salir_menu", "Salir"},
    {"editor_externo_menu", "Editor externo"},
    {"programa_menu", "Programa (RETURN)"},
    {"hasta_exito_menu", "Hasta éxito (x)"},
    {"hasta_punto_de_ruptura_menu", "Hasta punto de ruptura (TAB)"},
    {"paso_a_paso_menu", "Paso a paso (s)"},
    {"iniciar_menu", "Iniciar (i)"},
    {"restaurar_menu", "Restaurar (HOME)"},
    {"visualizacion_menu", "Visualización..."},
    {"construccion_menu", "Construcción del árbol..."},
    {"ayuda_teclas_menu", "Ayuda teclas..."},
    {"acerca_de_menu", "Acerca de..."},
    {"barra_estado", "Prg: ~w, Obj: ~w, Est: ~w, Nodos: ~d, Prof: ~d, R.Sel: ~w, R.Búsq: ~w"},
    {"exito", "~d. éxito~n~w"},
    {"fallo", "~d) ~w~nfallo"},
    {"tope", "~d) ~w~n..."},
    {"ciclo_ciclica", "~d) ~w~nRama~ncíclica->~d"},
    {"ciclo_repetida", "~d) ~w~nRama~nrepetida->~d"},
    {"corte", "~d) Rama~npodada cl(~d)"},
    {"error_nombre_fichero", "No se ha encontrado ~n~n~w"},
    {"error_lectura_fichero", "Error de sintaxis en ~w~n~w~nLínea : ~d"},
    {"error_creacion_arbol", "Se ha producido un error~n~w~nInténtelo de nuevo"},
    {"error_falta_memoria", "Falta memoria para la pila global.\nGráfico incompleto"},
    {"pasos_de_resolucion", "Pasos de resolución"},
    {"clausula_seleccionada", "Cláusula seleccionada: "},
    {"objetivo_previo", "Objetivo previo: "},
    {"formula_atomica_seleccionada", "Fórmula atómica seleccionada: "},
    {"nuevo_objetivo", "Nuevo Objetivo: "},
    {"iteracion", "Iteración "},
    {"unifican", "---------> Unifican"},
    {"paso1", "   Paso 1: "},
    {"paso2", "   Paso 2: Par de discordancia D"},
    {"paso3", "   Paso 3: "},
    {"paso4", "   Paso 4: "},
    {"paso5", "   Paso 5: Sigma"},
    {"son_iguales", "Son iguales"},
    {"son_distintos", "Son distintos"},
    {"variable_y_termino", "Variable y término. OK"},
    {"no_occur_chech", "No hay occur check. OK"},
    {"ac_visualizacion", "Ramaje 3.2"},
    {"ac_version", "Versión en Español"},
    {"ac_arboles", "Árboles SLD / SLD trees"},
    {"ac_director", "Director del proyecto : ~w"},
    {"ac_alumno", "Alumno : ~w"},
    {"ac_fecha", "Enero 2002"},
    // Keys added since: a language file may end before any of them.
    {"ejemplos_menu", "Ejemplos"},
    {"guia_menu", "Guía de uso..."},
    {"error_fichero_datos", "No se ha encontrado ~w~nSe ha buscado en:~n~w"},
    {"error", "~d) ~w~n~w~n~w"},
    {"error_instanciacion", "error: la variable ~w no tiene valor"},
    {"error_tipo", "error: ~w no es de tipo ~w"},
    {"error_dominio", "error: ~w está fuera del dominio ~w"},
    {"error_evaluacion", "error: la evaluación no está definida (~w)"},
    {"error_representacion", "error: no se puede representar (~w)"},
    {"error_recursos", "error: faltan recursos (~w)"},
    {"aviso_errores",
     "El árbol tiene ramas que terminan en un error (hojas «error»):~nun predefinido recibió argumentos que no "
     "admite."},
    {"aviso_max_nodos",
     "~w: el número máximo de nodos debe ser un entero de 1 a ~d, no «~w».~nSe usa el valor por omisión."},
    {"nombre_idioma", "Español"},
    {"idioma_menu", "Idioma"},
    {"pantalla_completa_menu", "Pantalla completa (F11)"},
    {"salida", "Salida"},
    {"salida_nodos", "Nodos"},
    {"salida_texto", "Texto"},
    {"recientes_menu", "Recientes"},
    {"barra_estado_construccion", "Nivel: ~d, Ciclos: ~w"},
    {"tamano_fuente_teclas", "Tamaño fuente (j k)"},
    {"exportar_dibujo", "Exportar el dibujo"},
    {"formato", "Formato"},
    {"formato_eps", "EPS: PostScript encapsulado, una página"},
    {"formato_pdf", "PDF: tamaño natural, varias páginas si no cabe en una"},
    {"formato_svg", "SVG: dibujo vectorial con sus textos"},
    {"formato_png", "PNG: imagen"},
    {"sobrescribir", "~w ya existe.~n¿Desea sustituirlo?"},
    {"error_escritura", "No se puede escribir ~w~n~w"},
    {"motivo_permiso", "No tiene permiso para hacerlo."},
    {"motivo_no_existe", "La carpeta no existe."},
    {"motivo_espacio", "No queda espacio en el disco."},
    {"motivo_solo_lectura", "El disco solo admite lectura."},
    {"motivo_otro", "El sistema ha respondido con el error ~d."},
    {"error_png_grande",
     "El dibujo mide ~d × ~d píxeles: es demasiado para una imagen PNG, que admite como mucho ~d por lado y ~d "
     "millones en total.~nExpórtelo como PDF o SVG."},
    {"error_impresion", "No se puede imprimir en ~w."},
    {"error_editor_arranque", "No se ha podido ejecutar el editor ~w."},
    {"error_editor_estado", "El editor ~w ha terminado con el estado ~d."},
    {"ayuda_editor", "Para usar otro editor, escriba editor('orden') en ~w."},
    {"error_desconocido", "error desconocido"},
    {"umg_traza", "umg: "},
    {"no_unifican", "No unifican"},
    {"no_variable_y_termino", "No hay variable y término: "},
    {"constantes_distintas", "Constantes distintas"},
    {"constante_y_funtor", "Constante y funtor"},
    {"funtor_y_constante", "Funtor y constante"},
    {"hay_occur_check", "Hay occur check "},
    {"funtores_distintos", "Funtores distintos "},
    {"uso", "Uso: arbolex [PROGRAMA [OBJETIVO]]"},
    {"motivo_dibujo", "El dibujo no se ha podido trazar en este formato."},
    {"negacion", "Negación y control"},
    {"paso_negacion", "\\+ ~w tiene éxito: el subárbol de ~w falla finitamente"},
    {"paso_findall",
     "~w: la lista de los valores de la plantilla en las hojas de éxito del subárbol, en el orden del árbol"},
    {"negacion_con_variables",
     "~w tiene variables libres: la negación no liga variables y su respuesta puede no ser la lógica "
     "(floundering)"},
    {"ajuste_textos", "Ajuste a los textos"},
    {"ver_menu", "Ver"},
    {"acercar_menu", "Acercar (Ctrl++)"},
    {"alejar_menu", "Alejar (Ctrl+-)"},
    {"ajustar_menu", "Ver todo el árbol (Ctrl+0)"},
    {"ir_a_nodo_menu", "Ir al nodo... (Ctrl+G)"},
    {"buscar_menu", "Buscar en los objetivos... (Ctrl+F)"},
    {"buscar_siguiente_menu", "Buscar siguiente (F3)"},
    {"plegar_menu", "Plegar o desplegar el subárbol del nodo seleccionado (c)"},
    {"raton_teclas",
     "Ratón: arrastrar mueve el dibujo, Ctrl+rueda acerca o aleja, Mayús+rueda desplaza a los lados, un clic "
     "selecciona un nodo"},
    {"numero_de_nodo", "Número de nodo:"},
    {"texto_a_buscar", "Texto que contiene el objetivo:"},
    {"nodo_no_dibujado", "El nodo ~d no está en el dibujo."},
    {"texto_no_encontrado", "Ningún nodo del dibujo contiene «~w»."},
    {"nada_que_plegar", "Seleccione con un clic un nodo con hijos para plegar su subárbol."},
    {"subarbol_plegado", "+ ~d nodos, ~d éxitos"},
    {"doble_clic_objetivo", "Doble clic: ver el objetivo entero"},
    {"doble_clic_unificacion", "Doble clic: ver los pasos de la unificación"},
    {"doble_clic_paso", "Doble clic: por qué se dio este paso"},
    {"doble_clic_ruptura", "Doble clic: poner o quitar el punto de ruptura de la cláusula"},
    {"doble_clic_desplegar", "Doble clic: desplegar el subárbol"},
    {"salida_es_entrada", "~w es el programa o el objetivo: no se escribe encima."},
    {"fichero_demasiado_grande", "~w mide más de ~d MB: es demasiado grande para leerlo."},
    {"traza_detenida", "... La traza se detiene aquí: sus términos han crecido demasiado."},
    {"ini_sintaxis", "~w, línea ~d: error de sintaxis; esa parte no se tiene en cuenta."},
    {"ini_entrada", "~w: «~w» no es una entrada de la forma clave(valor); no se tiene en cuenta."},
    {"ninguna", "Ninguna"},
    {"elidido", "Seleccionado, el resto elidido"},
    {"hide_failures", "Solo los caminos a los éxitos"},
    {"goal_width", "Ancho de los objetivos (caracteres, 0: todo)"},
    {"hidden_branches", "[ramas ocultas: ~d]"},
    {"comparar_menu", "Comparar con otra construcción..."},
    {"comparacion", "Comparar dos árboles"},
    {"cerrar_comparacion", "Cerrar la comparación"},
    {"resumen_arbol", "~d nodos, profundidad ~d, ~d éxitos"},
    {"respuestas_arbol", "Respuestas: ~w"},
    {"sin_respuestas", "ninguna"},
    {"respuestas_iguales", "Las respuestas coinciden"},
    {"respuestas_distintas", "Las respuestas no coinciden"},
    {"primera_diferencia",
     "Los árboles se separan en el nodo ~d (primer nodo en preorden con otro objetivo, tipo o padre)"},
    {"arboles_iguales", "Los dos árboles son iguales"},
    {"fichero_no_regular",
     "~w no es un fichero normal (es una tubería, un dispositivo, una carpeta o un socket): no se lee."},
    {"idioma_no_valido",
     "~w: idioma(~w) no es un código de idioma (solo letras, cifras, _ y -); se usa el idioma por defecto."},
    {"sintaxis_columna", "Columna : ~d~n~n~w"},
    {"sintaxis_end_of_clause", "la cláusula termina donde aún faltaba un término"},
    {"sintaxis_end_of_clause_expected", "tras el término debía venir el punto final"},
    {"sintaxis_end_of_file", "el fichero termina antes de que acabe la cláusula"},
    {"sintaxis_operator_balance", "a un operador le falta su argumento"},
    {"sintaxis_quoted_punctuation", "una coma sola no puede empezar un término (entre comillas, ',' es un átomo)"},
    {"sintaxis_cannot_start_term", "aquí no puede empezar un término"},
    {"sintaxis_operator_clash", "las prioridades de los operadores no permiten juntarlos así (ponga paréntesis)"},
    {"sintaxis_operator_expected", "entre dos términos hace falta un operador o una coma"},
    {"sintaxis_list_rest", "tras la barra de una lista va un solo término y después ]"},
    {"sintaxis_illegal_character", "este carácter no puede aparecer fuera de comillas"},
    {"sintaxis_end_of_file_in_block_comment", "un comentario /* no se cierra antes del fin del fichero"},
    {"sintaxis_end_of_file_in_quoted", "un texto entre comillas no se cierra antes del fin del fichero"},
    {"sintaxis_undefined_char_escape", "la barra invertida empieza una secuencia de escape que no existe"},
    {"sintaxis_illegal_character_code", "el código no es el de un carácter (es media pareja sustituta)"},
    {"sintaxis_illegal_number", "al número le faltan cifras tras su base (0x, 0o, 0b)"},
    {"sintaxis_float_overflow", "el número decimal es demasiado grande para representarlo"},
    {"sintaxis_integer_too_large", "el entero tiene más de ~d bits, el límite de la aritmética"},
    {"aviso_errores_hojas", "El árbol tiene ramas que terminan en un error (hojas «error»):"},
    {"aviso_error_instanciacion", "una variable sin valor llegó donde hacía falta un valor."},
    {"aviso_error_tipo", "un argumento no era del tipo que se pedía."},
    {"aviso_error_dominio", "un argumento era del tipo pedido, pero su valor queda fuera de los admitidos."},
    {"aviso_error_existencia", "se pidió algo que no existe."},
    {"aviso_error_evaluacion", "una operación aritmética no tiene valor (como una división entre cero)."},
    {"aviso_error_representacion", "un valor no cabe en la representación que se pedía."},
    {"aviso_error_recursos",
     "un cálculo necesitaba más de lo permitido (memoria, o un entero de más de ~d bits)."},
    {"orden_ajena_titulo", "¿Ejecutar una orden de otro fichero?"},
    {"orden_ajena",
     "El fichero de inicio~n~n~w~n~nde la carpeta de trabajo pide ejecutar esta orden como editor "
     "externo:~n~n~w~n~n¿Permite ejecutarla? La respuesta se recuerda para este fichero y esta orden; si no la "
     "permite, se usa el editor por defecto."},
    {"orden_ajena_ejecutar", "Ejecutar"},
    {"orden_ajena_no_ejecutar", "No ejecutar"},
    {"error_existencia", "error: no existe ~w ~w"},
    {"error_sintaxis_texto", "error: el texto no es un número ni un término (~w)"},
    {"error_formato", "error en el formato: ~w"},
    {"error_argumento_formato", "error: ~w no es un argumento para la directiva de formato ~~~w"},
    {"aviso_error_sintaxis", "un texto que debía leerse como número o término no lo era."},
    {"aviso_error_formato", "el formato de format/2 pedía algo que sus argumentos no daban."},
    {"formato_tikz", "LaTeX: dibujo TikZ con las posiciones del programa"},
    {"formato_beamer", "LaTeX: transparencias beamer en las que crece el árbol"},
    {"exportar_ajustado", "Sin girar, la caja ajustada al dibujo (EPS, PDF)"},
    {"exportar_fragmento", "Sólo el dibujo, para \\input en un documento (TikZ)"},
    {"exportar_por_exito", "Una transparencia por éxito, no por nodo (beamer)"},
    {"error_beamer_grande",
     "El árbol tiene ~d nodos: son demasiados para transparencias beamer, que dibujan el árbol entero en cada "
     "una.~nExpórtelo como LaTeX (TikZ), PDF o SVG."},
    {"error_procedimiento", "error: no hay ningún predicado `~w`"},
    {"error_procedimiento_sugerencia", "¿quería decir `~w`?"},
    {"error_excepcion", "error: nadie captura la excepción ~w"},
    {"error_programa_cambia",
     "~w cambia el programa mientras se ejecuta: un programa que se cambia a sí mismo no se dibuja"},
    {"aviso_parada_error", "El árbol se detuvo en un error en el nodo ~d: ~w"},
    {"aviso_tras_error",
     "La ejecución de Prolog termina en el error del nodo ~d (~w);~nlos nodos siguientes, en trazo claro, Prolog "
     "no los alcanza nunca."},
    {"desconocido", "Predicado desconocido"},
    {"tras_error", "Tras un error"},
    {"error_valor", "error"},
    {"fallo_valor", "fallo"},
    {"parar", "parar"},
    {"seguir", "seguir"},
    {"llamadas_sin_definir", "   ¡sin definir: ~w!"},
    {"estado_error", " (detenido en el error del nodo ~d)"},
    {"estado_mostrado", "Mostrado en parte"},
    {"sin_puntos_de_parada", "No hay más puntos de parada."},
    {"objetivo_escrito", "Objetivo escrito"},
    // The list library: how its predicates are drawn.
    {"biblioteca", "Biblioteca de listas"},
    {"pasos", "un paso cada uno"},
    {"clausulas", "sus cláusulas"},
    // The memory guard's limits
    {"aviso_limite_nodos",
     "La construcción se detuvo al llegar al máximo de ~d nodos (max_nodos).~nGráfico incompleto"},
    {"aviso_limite_memoria",
     "La construcción se detuvo al llegar al límite de ~d MiB de memoria.~nGráfico incompleto"},
    {"estado_limite_nodos", "Incompleto (máximo de nodos)"},
    {"estado_limite_memoria", "Incompleto (límite de memoria)"},
    {"ini_parte_ignorada", "Esa parte del fichero de inicio no se tiene en cuenta; el resto, sí."},
    {"aviso_llamada_sin_definir",
     "~w:~d: aviso: se llama a ~w, pero ninguna cláusula, predefinido ni predicado de biblioteca lo define"},
    {"linea_error_sintaxis", "línea ~d: ~w"},
    // The web page.
    {"web_construir", "Construir"},
    {"web_paso", "Paso"},
    {"web_siguiente_exito", "Siguiente éxito"},
    {"web_arbol_entero", "Árbol entero"},
    {"web_detener", "Detener"},
    {"web_ajustar", "Ajustar"},
    {"web_copiar_enlace", "Copiar enlace"},
    {"web_enlace_copiado", "Enlace copiado"},
    {"web_abrir", "Abrir"},
    {"web_guardar", "Guardar"},
    {"web_construyendo", "Construyendo el árbol..."},
    {"web_detenido", "Construcción detenida"},
    {"web_nodos", "~d nodos construidos"},
    {"web_traza", "Traza de unificación"},
    {"web_respuesta", "Respuesta"},
    {"web_sin_traza", "El nodo ~d no viene de una cláusula del programa: no tiene traza de unificación"},
}};

// The entries every language file holds; the later keys may be missing from older files.
constexpr std::size_t kRequiredEntries = 102;

// Position of each key in the table.
const std::unordered_map<std::string_view, std::size_t>& key_index() {
  // Built at the first call and shared from then on. The keys are views onto the literals of
  // kDefaults, which last as long as the process, so the map copies no text.
  static const auto index = [] {
    std::unordered_map<std::string_view, std::size_t> m;
    // emplace keeps the first position of a repeated key: a second entry with the same key could
    // never be reached through texto, though load would still demand it in the file.
    for (std::size_t i = 0; i < std::size(kDefaults); ++i) m.emplace(kDefaults[i].clave, i);
    return m;
  }();
  return index;
}

// The text of a language-file entry `key(Text)`: an atom's name or a string's text.
std::optional<std::string> entry_text(prolog::term t, std::string_view clave) {
  // The key must be the one expected at this place, so nivel('Level') counts only where load is
  // waiting for "nivel". The compound test comes first because arity and arguments are read only
  // from a compound term.
  if (!prolog::is_compound(t) || t->arity != 1 || prolog::name_of(t).name() != clave) {
    return std::nullopt;
  }
  const prolog::term text = t->arg(0);
  // Both si('Yes') and si("Yes") are accepted, and the text is copied out of the term. A number or
  // a variable as argument gives nullopt, which load treats like a missing entry.
  if (prolog::is_atom(text)) return std::string(prolog::name_of(text).name());
  if (prolog::is_string(text)) return *text->text;
  return std::nullopt;
}

// Writes a number in decimal and a text as it stands. The text is not scanned again, so a ~n
// inside a file name or a goal reaches the output as those two characters.
void append_argument(std::string& out, const texto_arg& arg) {
  if (const auto* n = std::get_if<long long>(&arg)) {
    out += std::to_string(*n);
  } else {
    out += std::get<std::string>(arg);
  }
}

// The code of the last idioma(Code) entry of a start-up file, and that file; the default language
// and no file when none.
struct startup_language {
  // Holds the default from the start, so a search that finds no file or no idioma entry needs no
  // case of its own.
  std::string code{default_language};
  std::string file;
};

// `found`, replaced by the last idioma(Code) entry of `ini` when it has one.
void last_language_entry(const std::filesystem::path& ini, startup_language& found) {
  // The loop runs through to the end, so the last entry wins: idioma(en) followed by idioma(fr)
  // leaves "fr". Code and file are replaced together, which keeps the file named in a later
  // message the one that the code came from.
  for (const auto& [clave, valor] : read_startup_entries(ini).entries) {
    if (clave == "idioma") found = {valor, ini.string()};
  }
}

// Asks `buscar` for the start-up file and reads its language. When it is not found, the result
// keeps the default code and an empty file name, which open replaces by the start-up file's plain
// name if it has to complain.
startup_language code_of_startup_file(const std::function<data_lookup(std::string_view)>& buscar) {
  startup_language found;
  if (const data_lookup ini = buscar(startup_file_name); ini.found) last_language_entry(ini.file, found);
  return found;
}

// The process's start-up language: the start-up file's, unless the user chose one from the menu,
// which is kept in the user's own start-up file and wins over an exercise folder's.
startup_language starting_language() {
  startup_language found = code_of_startup_file(buscar_dato);
  // Read second so that its entry overwrites the one found before: with idioma(en) in the exercise
  // folder and idioma(es) in the user's file the result is "es". A user's file with no idioma
  // entry leaves the first result alone, and an empty path means there is none to read.
  if (const std::filesystem::path own = fichero_inicio_escribible(); !own.empty()) last_language_entry(own, found);
  return found;
}

}  // namespace

// The span looks straight at the constant array, so it stays valid for the whole run and shows the
// default texts whatever language is in use.
std::span<const text_entry> default_texts() { return kDefaults; }

// Reads the start-up files again at each call and leaves the shared table alone, so the answer may
// differ from the language now shown. The code comes back as written, without the check that open
// makes.
std::string idioma::codigo_de_arranque() { return starting_language().code; }

// The first call reads the start-up files and builds the table; later calls return the same
// object. The steps are spelled out here, instead of using the constructor that takes a code,
// because that one passes no origin and a refused code could then not be traced to its file.
// Nothing run during this first build may call instancia() again: entering the initialization of a
// static a second time from within itself is undefined.
idioma& idioma::instancia() {
  static idioma table = [] {
    startup_language start = starting_language();
    idioma t;
    t.open(std::move(start.code), start.file, buscar_dato);
    return t;
  }();
  return table;
}

// Moves the new table into the shared object, so references to that object stay good. A reference
// to a text obtained earlier from texto() does not, since the old strings are given up: ask for
// the text again after a change of language. If no table exists yet, the start-up one is built
// first and then replaced.
void idioma::usar(idioma tabla) { instancia() = std::move(tabla); }

// Loads the table of a given code without consulting any start-up file and without touching the
// shared table; usar is the step that puts it into service.
idioma idioma::del_codigo(const std::string& codigo) { return idioma(codigo, buscar_dato); }

// Fills every text with its default, in the order of kDefaults. The other constructors delegate to
// this one first, because open and load word their own complaints through texto() and need a full
// table before any file is read. It also sets the invariant texto() relies on: as many texts as
// keys, at the same positions.
idioma::idioma() {
  textos_.reserve(std::size(kDefaults));
  for (const auto& entry : kDefaults) textos_.emplace_back(entry.texto);
}

// Looks for both the start-up file and the language file under `directorio` alone. The lambda may
// hold the folder by reference because the search function is called only while the constructor
// runs and is not stored.
idioma::idioma(const std::filesystem::path& directorio)
    : idioma([&directorio](std::string_view relative) { return data_in_folder(directorio, relative); }) {}

// Takes the language from the start-up file that `buscar` finds. Unlike starting_language, it does
// not read the user's own start-up file, so the result depends on the given search alone.
idioma::idioma(const std::function<data_lookup(std::string_view)>& buscar) : idioma() {
  startup_language start = code_of_startup_file(buscar);
  open(std::move(start.code), start.file, buscar);
}

// The origin is left empty because the code comes from the caller and not from a file; should open
// refuse it, the message names the start-up file by its plain name.
idioma::idioma(std::string codigo, const std::function<data_lookup(std::string_view)>& buscar) : idioma() {
  open(std::move(codigo), {}, buscar);
}

// Accepts "es" or "pt_BR" and refuses "", "../es" and "es.lng", the last two for their dots. The
// ranges are compared by hand so that the answer does not hang on the C locale and the bytes of an
// accented letter in UTF-8 are refused.
bool plain_language_code(std::string_view codigo) {
  return !codigo.empty() && std::ranges::all_of(codigo, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// The code becomes part of a path: anything but a plain name (a slash, "..") could reach a file
// outside the language folder, so such a code is refused and the default language stands.
void idioma::open(std::string codigo, std::string_view origen,
                  const std::function<data_lookup(std::string_view)>& buscar) {
  // A refused code does not end the work: it is reported and the default language's file is then
  // sought like any other. The message must be made before `codigo` is overwritten, as it quotes
  // the refused code.
  if (!plain_language_code(codigo)) {
    tell(formatear(texto("idioma_no_valido"), {std::string(origen.empty() ? startup_file_name : origen), codigo}));
    codigo = std::string(default_language);
  }
  // Set before the file is sought, so the table knows its code, and language_name() has something
  // to show, even when the file is missing or is rejected.
  idioma_ = std::move(codigo);
  // The code "en" asks for "lenguaje/en.lng".
  const data_lookup fichero = buscar("lenguaje/" + idioma_ + ".lng");
  // With no file the default texts stay in place and the message is worded with them, through this
  // table and not the shared one, which may be under construction at this moment.
  if (!fichero.found) {
    tell(missing_data_message(*this, fichero));
    return;
  }
  load(fichero.file);
}

// Adds to what was already reported instead of replacing it: a refused code followed by a missing
// default file leaves two messages, one per line.
void idioma::tell(const std::string& message) {
  if (!load_error_.empty()) load_error_ += '\n';
  load_error_ += message;
}

// Falls back on the code, such as "en", when load took no name from the file: none was loaded, or
// it ends before the key nombre_idioma.
const std::string& idioma::language_name() const { return own_name_.empty() ? idioma_ : own_name_; }

// Returns a reference into the table, good until the table's texts are replaced or the table goes
// away. The key's position in kDefaults is also the position of its text, which holds because the
// constructor and load both leave exactly one text per key.
const std::string& idioma::texto(std::string_view clave) const {
  const auto& index = key_index();
  const auto found = index.find(clave);
  assert(found != index.end() && "no such key in the language table");
  // An unknown key is a programming error and stops at the assertion above. Where assertions are
  // compiled out the caller gets an empty text, held in a static so that the returned reference
  // outlives the call.
  if (found == index.end()) {
    static const std::string none;
    return none;
  }
  return textos_[found->second];
}

// Every required entry must be in place before any text is replaced; a wrong, missing or misplaced
// one leaves the defaults without a word, while a file that cannot be read is reported. The later
// keys are taken while they follow in order; the first that does not ends the file's texts.
void idioma::load(const std::filesystem::path& fichero) {
  const std::string shown = fichero.string();
  std::string text;
  // The size limit is passed both here and to the message maker below, so that the limit a refusal
  // mentions is the one that was applied.
  const auto status = prolog::read_text_file(fichero, text, prolog::largest_settings_file);
  if (auto refused = resolucion::unreadable_file(status, shown, prolog::largest_settings_file)) {
    // The message is made with this table and not through the mensaje that uses
    // idioma::instancia(): load may be running inside the building of that very instance.
    tell(mensaje(*this, *refused));
    return;
  }
  // The terms read live in this arena, which ends with the function. That is enough because
  // entry_text hands back copies of the texts and no term is kept.
  prolog::term_arena arena;
  prolog::term_reader reader(text, arena);
  // The new texts gather here while textos_ stays untouched, so leaving at any point before the
  // final move keeps the table as it was, never half in one language and half in another.
  std::vector<std::string> read_texts;
  read_texts.reserve(std::size(kDefaults));
  // Takes one term from the file for each key, in step with kDefaults. An entry out of place
  // therefore fails at its position; it is not searched for further on.
  for (const auto& entry : kDefaults) {
    const prolog::read_outcome read = reader.next();
    std::optional<std::string> value;
    if (read.status == prolog::read_status::term) value = entry_text(read.value, entry.clave);
    if (!value) {
      // The number of texts read so far is also the position of the entry that failed. With 150
      // good entries the loop stops here and the other 134 keep their defaults; with 40 it goes on
      // to the return below and the whole file is dropped. From entry 102 on even a syntax error
      // just ends the texts, without a message.
      if (read_texts.size() >= kRequiredEntries) break;  // an older file: later keys keep their defaults
      // Only a syntax error has a place in the file to point at. The end of the file or a
      // well-formed entry with another key falls through to the return in silence.
      if (read.status == prolog::read_status::error) {
        tell(mensaje(*this, resolucion::syntax_message(shown, text, read.error)));
      }
      return;
    }
    read_texts.push_back(std::move(*value));
  }
  // This has to come before the defaults are filled in. Afterwards the position would be in range
  // for any file, and an older one without the key would take "Español", the default, for its own
  // name.
  if (const std::size_t name = key_index().at("nombre_idioma"); name < read_texts.size())
    own_name_ = read_texts[name];
  // Completes the list up to one text per key, as texto() indexes it without a check of its own.
  // The fill starts at the first key not read, so the texts from the file keep their positions.
  for (std::size_t i = read_texts.size(); i < std::size(kDefaults); ++i)
    read_texts.emplace_back(kDefaults[i].texto);
  // The single point where the file takes effect; loaded_ is set only after it, so it tells of a
  // file that really supplied the texts.
  textos_ = std::move(read_texts);
  loaded_ = true;
}

// Copies `formato` in one pass: ~n becomes a line break, ~~ a tilde, and each ~w or ~d takes the
// next argument in order. The two are treated alike, so ~d prints a text if it is given one.
// Arguments left over are ignored, which syntax_sentence counts on.
std::string formatear(std::string_view formato, std::span<const texto_arg> args) {
  std::string out;
  std::size_t size = formato.size();
  // Only an estimate to spare reallocations: 20 characters hold the longest long long,
  // "-9223372036854775808". The string would still grow if it fell short.
  for (const texto_arg& arg : args)
    size += std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg).size() : 20;
  out.reserve(size);
  std::size_t next_arg = 0;
  for (std::size_t i = 0; i < formato.size(); ++i) {
    const char c = formato[i];
    // A tilde that is the last character has no directive after it and is copied as it is; the
    // test also keeps the read of formato[i + 1] within the text.
    if (c != '~' || i + 1 == formato.size()) {
      out += c;
      continue;
    }
    const char directive = formato[i + 1];
    if (directive == 'n') {
      out += '\n';
    } else if (directive == '~') {
      out += '~';
    } else if ((directive == 'w' || directive == 'd') && next_arg < args.size()) {
      // Advances only when an argument is really used, so ~n and ~~ between two places do not
      // shift the arguments.
      append_argument(out, args[next_arg++]);
    } else {
      // An unknown directive, or a ~w or ~d with no argument left, stays visible in the output.
      // Only the tilde is copied here; the next turn of the loop copies the letter, so "~x" comes
      // out as "~x".
      out += c;
      continue;
    }
    // Steps over the directive's letter, the loop itself having stepped over the tilde. In "~~~w"
    // with the argument "a" the first pair gives "~", the scan goes on at the third tilde, and the
    // result is "~a".
    ++i;
  }
  return out;
}

// Lets callers write the arguments in braces. The list's array lives until the call is over, and
// the result is a string of its own, so nothing refers to it later.
std::string formatear(std::string_view formato, std::initializer_list<texto_arg> args) {
  return formatear(formato, std::span<const texto_arg>(args.begin(), args.size()));
}

// Gives the file sought and then the places searched, the order in which the text's two ~w stand;
// a translation has to keep that order, as places are filled by position. The table is a parameter
// because open calls this on a table that is still being built.
std::string missing_data_message(const idioma& tabla, const data_lookup& lookup) {
  return formatear(tabla.texto("error_fichero_datos"), {lookup.file.string(), searched_places(lookup)});
}

namespace {

// The sentence that tells a syntax error (resolucion::syntax_message carries its key); the reader's own identifier
// for one the table lacks.
std::string syntax_sentence(const idioma& tabla, const resolucion::failure_message& fallo) {
  // For a syntax failure the second argument is not text to show but the key of the sentence, such
  // as "sintaxis_list_rest".
  const std::string& clave = std::get<std::string>(fallo.args[1]);
  // Checked before texto(), which would stop at its assertion on an unknown key. The prefix is cut
  // at the first underscore, so "sintaxis_new_case" shows as "new_case". Without an underscore
  // find gives npos, npos + 1 wraps round to 0 and the whole key is shown.
  if (!key_index().contains(clave)) return clave.substr(clave.find('_') + 1);
  // The limit in bits is passed for any of the sentences, although among the defaults only
  // sintaxis_integer_too_large has a ~d for it; the others simply leave it unused.
  return formatear(tabla.texto(clave), {static_cast<long long>(prolog::max_integer_bits)});
}

}  // namespace

// Words a failure in the language of `tabla`. Ordinary failures pass their arguments straight to
// the text of their key, so the order of the places in that text must match the order of the
// arguments.
std::string mensaje(const idioma& tabla, const resolucion::failure_message& fallo) {
  const std::string& text = tabla.texto(fallo.key);
  // Returned without formatting: its default already holds a real line break, and a ~n written in
  // a language file's version would stay as it is.
  if (fallo.key == "error_falta_memoria") return text;
  if (resolucion::is_syntax_message(fallo)) {
    // The sentence takes the place of its key among the arguments: the file, what is wrong and the
    // line go into the main text. The column and the last argument follow through a second text,
    // sintaxis_columna, so a syntax failure needs all five arguments.
    return formatear(text, {fallo.args[0], syntax_sentence(tabla, fallo), fallo.args[2]}) + '\n' +
           formatear(tabla.texto("sintaxis_columna"), {fallo.args[3], fallo.args[4]});
  }
  return formatear(text, fallo.args);
}

// Puts a syntax failure in the form compilers use, for example "p.pl:3:7: " and the sentence, then
// the last argument on a line below. Any other failure has no such position and is worded as in
// mensaje.
std::string mensaje_compilador(const idioma& tabla, const resolucion::failure_message& fallo) {
  if (!resolucion::is_syntax_message(fallo)) return mensaje(tabla, fallo);
  std::string out;
  // Picks file, line and column, each followed by a colon; argument 1 is passed over because it is
  // the sentence's key, which syntax_sentence turns into words after them.
  for (std::size_t k : {0, 2, 3}) append_argument(out, fallo.args[k]), out += ':';
  return out + ' ' + syntax_sentence(tabla, fallo) + '\n' + std::get<std::string>(fallo.args[4]);
}

// Uses the shared table, building it if this is its first use. Code that runs while a table is
// being opened or loaded must call the form that takes the table instead.
std::string mensaje(const resolucion::failure_message& fallo) { return mensaje(idioma::instancia(), fallo); }

}  // namespace configuracion
