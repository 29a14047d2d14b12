// The centre line's caption of DMT's sections finds a free place on every
// reference bridge: beside the line, or out on a leader from it.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"

#include "KxLabelRoom.h"
#include "RowName.h"

#include <algorithm>
#include <vector>

namespace
{

class CaptionsPlaced : public bridgetest::BridgeTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
};

TEST_P(CaptionsPlaced, NoDmtCaptionKeepsATakenPlace)
{
    KxLabelRoom::ForgetReported();
    ASSERT_NO_FATAL_FAILURE(DrawOn(GetParam().name, "DMT"));
    const std::vector<CString> reported = KxLabelRoom::Reported();
    EXPECT_EQ(std::count(reported.begin(), reported.end(), CString(L"DMT caption")), 0);
}

INSTANTIATE_TEST_SUITE_P(Bridges, CaptionsPlaced, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
