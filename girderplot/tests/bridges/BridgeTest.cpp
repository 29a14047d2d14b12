#include "BridgeTest.h"

#include "BridgeDraw.h"

#include "HostApplication.h"

namespace bridgetest
{

void BridgeTest::UseBridge(const refbridge::ReferenceBridge& bridge)
{
    InstallEmptyTitleBlock();
    SetCurrentProject(WriteProject("bridge.bxp", bridge.edit));
    cadhost::host().editor().setOutput([](const CString&) {});
}

void BridgeTest::DrawOn(const std::string& bridge, const std::string& command)
{
    const refbridge::ReferenceBridge* found = refbridge::FindReferenceBridge(bridge);
    ASSERT_NE(found, nullptr) << bridge;
    const CGirderPlotApp::CommandEntry* entry = FindCommand(command);
    ASSERT_NE(entry, nullptr) << command;
    UseBridge(*found);
    DrawCommand(*entry);
}

} // namespace bridgetest
