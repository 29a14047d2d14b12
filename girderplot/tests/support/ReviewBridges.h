#pragma once
// Bridges a drafter's review drew that the reference bridges do not cover:
// sloped webs with the end cross beam's thickened flanges, decks of three
// and five cells at 1:100, deep and shallow girder ends, tendons of 12
// strands. Each is the default project with what the engineer changed, as
// the reference bridges are.
#include "ReferenceBridges.h"

#include <vector>

namespace refbridge
{

// Spans75_130_75Webs5, ThreeCells17At100, FiveCells25At100, DeepEnd3_6,
// ShallowEnd2_5.
const std::vector<ReferenceBridge>& ReviewBridges();
// The bridge of that name; nullptr when there is none.
const ReferenceBridge* FindReviewBridge(const std::string& name);
// The reference bridges, then the review bridges: the rows of a rule that
// holds on every bridge.
std::vector<ReferenceBridge> AllBridges();

} // namespace refbridge
