// The drawing as LaTeX: a TikZ picture to \input into a document, a document that pdflatex compiles
// alone, or beamer slides that grow the tree node by node, or success by success, in the order of the
// step-by-step display. All of them come from the scene, through the drawing routine: they show what
// the screen shows, at the layout's positions.
//
// The document's page is the picture with its margin, at natural size (a canvas pixel is 1/96 inch),
// reduced when a side would pass pdf_largest_side; a drawing of more graphicals than pdflatex can hold
// on one page is cut instead into pages at natural size, across and down, rows top to bottom. The
// slides' picture is scaled to fit a frame. Both need only the base, tools, graphics and pgf packages of TeX Live.
#pragma once

#include <cstdint>
#include <string>

#include "escena/escena.h"
#include "escena/informacion_arbol.h"
#include "escena/recorrido.h"

namespace escena {

// The most graphicals one page of a LaTeX drawing draws: pdflatex holds a page in its main memory
// (five million words, about a third of them for LaTeX and TikZ) until it is shipped out, at a few
// hundred words a graphical. Slides draw the whole tree on each: a bigger tree makes none.
inline constexpr std::int32_t tex_most_graphicals = 4000;

// The picture of `area` of the scene (canvas pixels): `snippet` a tikzpicture for \input (a comment
// names what it needs), else a whole document.
std::string tikz_file(const escena& scene, const rect& area, bool snippet);

// One beamer frame whose slides reveal the scene's nodes: one node a slide, or with `per_success` all
// the nodes up to the next success (or the end) a slide. The node shown last on a slide is framed in
// `newest` and its clause lit in the listing, as the step-by-step display does. `nodes` is the store
// the scene was drawn from.
std::string beamer_file(const escena& scene, const rect& area, const recorrido<informacion_arbol>& nodes,
                        bool per_success, rgb newest);

}  // namespace escena
