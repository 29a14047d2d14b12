#pragma once
// Drawing a command as the main job runs it: a fresh drawing, the command's
// prompt answered as its table row says, the current project as it stands.
#include "CGirderPlotApp.h"

#include <string>

namespace bridgetest
{

// The command table's row of a command ("LDGJ"); nullptr when there is none.
const CGirderPlotApp::CommandEntry* FindCommand(const std::string& name);
// Runs the row's command in a fresh drawing.
void DrawCommand(const CGirderPlotApp::CommandEntry& command);

} // namespace bridgetest
