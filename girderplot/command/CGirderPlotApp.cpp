#include "CGirderPlotApp.h"

#include "CKxDrawCommand.h"

#include "CommandStack.h"
#include "HostApplication.h"
#include "PluginApi.h"

#include <iterator>

namespace
{
// Each row calls its handler and nothing else.
void Command_DM1() { CKxDrawCommand::DoCommand_DM1(); }
void Command_DM2() { CKxDrawCommand::DoCommand_DM2(); }
void Command_YBGZ() { CKxDrawCommand::DoCommand_YBGZ(); }
void Command_LDGJ() { CKxDrawCommand::DoCommand_LDGJ(); }
void Command_HGBGJ() { CKxDrawCommand::DoCommand_HGBGJ(); }
void Command_HLDGJ() { CKxDrawCommand::DoCommand_HLDGJ(); }
void Command_XJGJ() { CKxDrawCommand::DoCommand_XJGJ(); }
void Command_DYT() { CKxDrawCommand::DoCommand_DYT(); }
void Command_DMT() { CKxDrawCommand::DoCommand_DMT(); }
void Command_PLM() { CKxDrawCommand::DoCommand_PLM(); }
void Command_YYL() { CKxDrawCommand::DoCommand_YYL(); }
void Command_HLGJ() { CKxDrawCommand::DoCommand_HLGJ(); }
void Command_LHGJ() { CKxDrawCommand::DoCommand_LHGJ(); }
void Command_QBGJ() { CKxDrawCommand::DoCommand_QBGJ(); }

const CGirderPlotApp::CommandEntry kCommands[] = {
    {CGirderPlotApp::kGroupName, L"KDRF_YBGZ", L"YBGZ", cadhost::kCmdTransparent, Command_YBGZ, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_LDGJ", L"LDGJ", cadhost::kCmdTransparent, Command_LDGJ, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_HGBGJ", L"HGBGJ", cadhost::kCmdTransparent, Command_HGBGJ, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_HLDGJ", L"HLDGJ", cadhost::kCmdTransparent, Command_HLDGJ, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_XJGJ", L"XJGJ", cadhost::kCmdTransparent, Command_XJGJ, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_DYT", L"DYT", cadhost::kCmdTransparent, Command_DYT, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_DMT", L"DMT", cadhost::kCmdTransparent, Command_DMT, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_PLM", L"PLM", cadhost::kCmdTransparent, Command_PLM, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_YYL", L"YYL", cadhost::kCmdTransparent, Command_YYL, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_HLGJ", L"HLGJ", cadhost::kCmdTransparent, Command_HLGJ, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_LHGJ", L"LHGJ", cadhost::kCmdTransparent, Command_LHGJ, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_QBGJ", L"QBGJ", cadhost::kCmdTransparent, Command_QBGJ, L""},
    {CGirderPlotApp::kGroupName, L"KDRF_DM1", L"DM1", cadhost::kCmdTransparent, Command_DM1, L"N"},
    {CGirderPlotApp::kGroupName, L"KDRF_DM2", L"DM2", cadhost::kCmdTransparent, Command_DM2, L"Y"},
};

CGirderPlotApp theApp;
} // namespace

const CGirderPlotApp::CommandEntry* CGirderPlotApp::CommandTable(int* count)
{
    if (count)
        *count = static_cast<int>(std::size(kCommands));
    return kCommands;
}

int CGirderPlotApp::Dispatch(int message)
{
    switch (message) {
    case cadhost::kInitApp:
        return OnInitApp();
    case cadhost::kUnloadApp:
        return OnUnloadApp();
    default:
        // Drawing load and unload, function calls and the host's other
        // notifications (up to 15) need nothing from this plug-in.
        return cadhost::kRetOk;
    }
}

int CGirderPlotApp::OnInitApp()
{
    cadhost::CommandStack& stack = cadhost::host().commands();
    m_registered.clear();
    for (const CommandEntry& entry : kCommands)
        m_registered.push_back(
            stack.addCommand(entry.group, entry.globalName, entry.localName, entry.flags, entry.function));
    return cadhost::kRetOk;
}

int CGirderPlotApp::OnUnloadApp()
{
    cadhost::CommandStack& stack = cadhost::host().commands();
    for (size_t row = 0; row < m_registered.size(); ++row) {
        if (m_registered[row])
            stack.removeCommand(kCommands[row].group, kCommands[row].globalName);
    }
    m_registered.clear();
    return cadhost::kRetOk;
}

extern "C" __attribute__((visibility("default"))) int acrxEntryPoint(int message, void* appId)
{
    return theApp.Dispatch(message);
}
