// The menu bar of the main window: file, edit, run, settings and help menus, labelled from the
// language table. Guarded items do nothing until the first tree has been built. The recent files and
// the languages are listed afresh each time their submenu opens.
#pragma once

class QMenuBar;

namespace interfaz {

class myapp;

void llenar_barra_menu(myapp& app, QMenuBar& barra);

}  // namespace interfaz
