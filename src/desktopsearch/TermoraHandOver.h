#pragma once
// Opening Termora from the desktop's search: the termora installed beside
// this service is started as a person starts it, `termora -- TERM`, so that
// a running Termora takes the term (the hand-over) and otherwise a new one
// opens with it looked up. The service neither waits for it nor keeps it as
// a child.

#include <QString>

#include <optional>

namespace termora::desktopsearch {

// termora in the programs' folder, found from this program's own folder
// (the install's relative layout, the same in the build tree).
QString termoraProgram();

// Starts termora with the term, or without one to bring its window to the
// front. Throws UserError when the program cannot be started.
void openInTermora(const std::optional<QString>& term);

}  // namespace termora::desktopsearch
