#include "BridgeDraw.h"

#include "HostApplication.h"

namespace bridgetest
{

const CGirderPlotApp::CommandEntry* FindCommand(const std::string& name)
{
    int count = 0;
    const CGirderPlotApp::CommandEntry* table = CGirderPlotApp::CommandTable(&count);
    for (int row = 0; row < count; ++row)
        if (CString(table[row].localName).ToUtf8() == name)
            return &table[row];
    return nullptr;
}

void DrawCommand(const CGirderPlotApp::CommandEntry& command)
{
    cadhost::host().newDrawing();
    cadhost::host().editor().pendingInput().clear();
    cadhost::host().editor().queueInput(command.answer);
    command.function();
}

} // namespace bridgetest
