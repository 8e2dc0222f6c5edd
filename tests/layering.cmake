# The folders of fuentes/ are layers: a file includes headers of its own folder and of the folders its
# folder may use (the table below, bottom layer first), never of one above it or beside it.
# Run by ctest as: cmake -DSOURCES=<fuentes folder> -P layering.cmake
cmake_minimum_required(VERSION 3.25)
set(may_use_prolog "")
set(may_use_resolucion prolog)
set(may_use_configuracion prolog resolucion)
set(may_use_escena prolog resolucion configuracion)
set(may_use_dibujo prolog resolucion configuracion escena)
set(may_use_interfaz prolog resolucion configuracion escena dibujo)
set(may_use_cli prolog resolucion configuracion escena)

# Upward includes still being taken out, as file:header.
set(known_upward
  cli/main.cc:dibujo/exportar_arbol.h)

file(GLOB_RECURSE files RELATIVE "${SOURCES}" "${SOURCES}/*.h" "${SOURCES}/*.cc")
set(faults 0)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(NOT DEFINED may_use_${folder})
    message(SEND_ERROR "${file}: the folder ${folder} has no place in the layers of tests/layering.cmake")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS "${SOURCES}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/[^\"]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" used "${header}")
    if(used STREQUAL folder OR used IN_LIST may_use_${folder} OR "${file}:${header}" IN_LIST known_upward)
      continue()
    endif()
    message(SEND_ERROR "${file} includes ${header}: ${folder}/ may use only its own folder and: ${may_use_${folder}}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) break the layers")
endif()
