#pragma once
// Reference bridges of the drawing tests: projects an engineer could enter,
// each the default project with what the engineer changed, together
// spanning what the project accepts (short and long spans, one to three mid
// spans, few and many segments, every zero-block type, one to five cells,
// inclined webs, no manholes, no mid-span diaphragm, long closures, wide
// decks, long zero blocks and first segments, deep and shallow girder ends,
// reinforcement at 1:50 and 1:100, tendons of 5, 12 and 19 strands).
#include "CKxProject.h"

#include <string>
#include <vector>

namespace refbridge
{

struct ReferenceBridge
{
    const char* name; // a test's row name: letters, digits and '_'
    const char* what; // one line: what differs from the default project
    void (*edit)(CKxProject&);
};

// The bridges, the default project first.
const std::vector<ReferenceBridge>& ReferenceBridges();
// The bridge of that name; nullptr when there is none.
const ReferenceBridge* FindReferenceBridge(const std::string& name);
// The default project changed as the bridge says.
CKxProject MakeProject(const ReferenceBridge& bridge);

// The errors ("E…") the project's own check finds in a project, a contour
// or any part of them, but for the default tendons' layout findings (they
// name a tendon "钢束"): the reference bridges keep the default tendons,
// laid out for the default girder, and the girder itself must pass. Empty
// when the program accepts the girder.
std::vector<CString> DataCheckErrors(const CKxDataOperator& data);

// Spans40_65_40 keeping the default (long-span) tendons on its 8 segments,
// which the project check refuses: the crowded tendon drawings the
// reference bridge no longer shows.
ReferenceBridge ShortGirderWithDefaultTendons();

// What an engineer changes, as the project's check asks for it to close.
// The cantilever's segments (entry 0 next to the zero block), the web
// tables sized to them and filled between their first and last width.
void SetSegments(CKxProject& project, const std::vector<double>& lengths);
// The default tendons on fewer segments, as an engineer keeps them: the
// cantilever tendons of the segments the girder has (one family per
// segment, from the pier), the closure tendons as far from the closure as
// before (their segments counted again from the pier), those with no
// segment left dropped with their keys.
void FitTendonsToSegments(CKxProject& project);
// Side and mid spans to what the segments in use, the zero block, the
// closures and the side cast-in-place segment add up to, as the project's
// check asks.
void CloseSpans(CKxProject& project);
// The zero block's length and its pier-top cross beam with it.
void SetZeroBlockLength(CKxProject& project, double length);
// The deck's width, the crown of the cross slope in its middle.
void SetDeckWidth(CKxProject& project, double width);

} // namespace refbridge
