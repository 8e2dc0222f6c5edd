// A goal typed in the Consult dialog instead of a goal file: it is kept as a goal file of its own in
// the user's configuration folder, so that it is built, titled and listed among the recent pairs like
// any other goal file.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace configuracion {

// The file that holds the typed goal: objetivos/escrito_<hash>.pl in the user's configuration folder
// (the temporary folder when there is none), the same file for the same goal. A leading ":-" and a
// final full stop may be typed or left out.
std::filesystem::path fichero_objetivo_escrito(std::string_view objetivo);

// Writes ":- objetivo." into that file; the system's error when it could not.
std::optional<std::error_code> guardar_objetivo_escrito(std::string_view objetivo,
                                                        const std::filesystem::path& fichero);

}  // namespace configuracion
