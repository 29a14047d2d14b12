#pragma once
// Tendons and the cantilever segments they name: a tendon row whose segment
// is not one of the project's segments (after the segmentation went from 14
// to 10 segments, say) has no place to be drawn, and the project check
// reports it. Rows are named by their family, their row in its table (codes
// may repeat) and their code.
#include "CString.h"

#include <vector>

class CKxPretensionBundle;
class CKxProject;

struct KxBundleSegment
{
    CString family;  // the tendon table's title ("悬浇顶板束" ...)
    int row = 0;     // its row in the table, from 1
    CString code;    // the tendon's code ("T3")
    int segment = 0; // the segment number it names
};

// Every tendon of the six families, in family and row order.
std::vector<KxBundleSegment> ListBundleSegments(const CKxPretensionBundle& pretension);
// Those whose segment lies outside 1 .. segmentCount.
std::vector<KxBundleSegment> BundlesWithoutSegment(const std::vector<KxBundleSegment>& bundles, int segmentCount);
// "悬浇顶板束 第12行 T12（第12梁段）"
CString BundleSegmentText(const KxBundleSegment& bundle);
// What becomes of the tendons whose segment lies outside 1 .. segmentCount
// after the segmentation changed: moved to the last segment, or removed
// from their tables. Returns how many were moved or removed.
int MoveBundlesToLastSegment(CKxPretensionBundle& pretension, int segmentCount);
int RemoveBundlesWithoutSegment(CKxPretensionBundle& pretension, int segmentCount);
// The project check's errors, one per tendon without its segment:
// "E悬浇顶板束第12行钢束T12位于第12梁段，该梁段不存在（共10个梁段）".
int AddBundleSegmentErrors(const CKxProject& project, CString* messages, int maxCount, int& count);
