#pragma once
// A test fixture that draws commands on the reference bridges.
#include "PlotTestUtil.h"

#include "ReferenceBridges.h"

#include <string>

namespace bridgetest
{

class BridgeTest : public plottest::PlotTest
{
protected:
    // The bridge becomes the current project (pages framed by an empty title
    // block, the command line kept quiet).
    void UseBridge(const refbridge::ReferenceBridge& bridge);
    // Draws a command of the command table on a reference bridge, both named;
    // a fatal failure for an unknown name.
    void DrawOn(const std::string& bridge, const std::string& command);
};

} // namespace bridgetest
