// Which start-up files' commands need the user's consent, and how the answers are kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "config_scratch_dir.h"
#include "configuracion/permisos_ordenes.h"

namespace configuracion {
namespace {

namespace fs = std::filesystem;

// Environment variable and working directory belong to the whole process, so both are changed for
// the checks and put back at the end; a later test would otherwise start in a folder that
// scratch_dir has removed.
TEST(CommandConsent, OnlyTheWorkingFoldersStartUpFileAsks) {
  scratch_dir dir;
  dir.write("work/arbolex.ini", "");
  dir.write("config/arbolex/arbolex.ini", "");
  const char* previous = std::getenv("XDG_CONFIG_HOME");
  // A later setenv may invalidate the pointer getenv returned, so the value is copied first; after
  // that, previous serves just to tell whether the variable was set.
  const std::string kept = previous ? previous : "";
  ::setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
  const fs::path here = fs::current_path();

  fs::current_path(dir.path() / "work");
  EXPECT_TRUE(pide_permiso("arbolex.ini"));
  EXPECT_TRUE(pide_permiso(dir.path() / "work/./arbolex.ini"));
  EXPECT_FALSE(pide_permiso(dir.path() / "config/arbolex/arbolex.ini"));  // the user's own
  EXPECT_FALSE(pide_permiso("/usr/share/arbolex/arbolex.ini"));           // the installed one
  // From here the bare name means config/arbolex/arbolex.ini, at once the working folder's file
  // and the user's own; being the user's own decides, so no question is asked.
  fs::current_path(dir.path() / "config/arbolex");                        // started from the user's own folder
  EXPECT_FALSE(pide_permiso("arbolex.ini"));

  fs::current_path(here);
  if (previous) ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
}

TEST(CommandConsent, AnswersAreKeptPerFileAndCommand) {
  scratch_dir dir;
  const fs::path permisos = dir.path() / "arbolex/ordenes.ini";  // the folder is made when needed
  // Spaces, double quotes and a doubled single quote are in the command so that it must survive
  // being written to the file and read back unchanged to be matched.
  const orden_ajena planted{"/home/u/bajado/arbolex.ini", "sh -c \"touch ~/owned\" 'it''s'"};
  const orden_ajena other_file{"/home/u/otro/arbolex.ini", planted.orden};
  const orden_ajena changed{planted.fichero, planted.orden + " -x"};
  EXPECT_EQ(respuesta_guardada(permisos, planted), respuesta_orden::sin_respuesta);
  ASSERT_FALSE(guardar_respuesta(permisos, planted, false));
  ASSERT_FALSE(guardar_respuesta(permisos, changed, true));
  EXPECT_EQ(respuesta_guardada(permisos, planted), respuesta_orden::rechazada);
  EXPECT_EQ(respuesta_guardada(permisos, changed), respuesta_orden::permitida);
  EXPECT_EQ(respuesta_guardada(permisos, other_file), respuesta_orden::sin_respuesta);
  // The file now holds two answers for the same start-up file; replacing the one for planted must
  // leave the one for changed alone, which the last check confirms.
  ASSERT_FALSE(guardar_respuesta(permisos, planted, true));  // a new answer replaces the old one
  EXPECT_EQ(respuesta_guardada(permisos, planted), respuesta_orden::permitida);
  EXPECT_EQ(respuesta_guardada(permisos, changed), respuesta_orden::permitida);
}

}  // namespace
}  // namespace configuracion
