#pragma once
// A test fixture that draws HLGJ, the whole command, on a reference bridge
// (the test's parameter).
#include "BridgeDraw.h"
#include "BridgeTest.h"
#include "PlotTestUtil.h"

#include "HostApplication.h"
#include "KxLabelRoom.h"
#include "ReferenceBridges.h"

#include <ostream>

namespace refbridge
{
void PrintTo(const ReferenceBridge& bridge, std::ostream* os);
} // namespace refbridge

namespace plottest
{

class HlgjOnBridge : public bridgetest::BridgeTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        UseBridge(GetParam());
        const CGirderPlotApp::CommandEntry* command = bridgetest::FindCommand("HLGJ");
        ASSERT_NE(command, nullptr);
        KxLabelRoom::ForgetReported();
        bridgetest::DrawCommand(*command);
    }
};

} // namespace plottest
