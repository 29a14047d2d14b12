#include "CKxTransSlopView.h"

#include "CKgDatabase.h"
#include "CKgPolyline.h"

#include <CKrBoxSection.h>

#include <cmath>
#include <memory>

namespace
{

constexpr double kSlopeLimit = 0.1;
constexpr int kSketchColour = 3;

// Appends a polyline through points; the database owns it from then on.
void AppendOutline(CKgDatabase& database, const CArray<CKmPoint3d, CKmPoint3d&>& points, int closed)
{
    auto outline = std::make_unique<CKgPolyline>();
    outline->SetPoints(points);
    outline->SetClosed(closed);
    if (database.AppendEntity(outline.get()) == CKgEnum::eOk)
        outline.release();
}

} // namespace

int CKxTransSlopView::DrawSlop(CKgDatabase* database, double leftSlope, double rightSlope)
{
    if (!database)
        return 0;
    database->RemoveAllEntity();
    // Not-a-number compares false: refused as well.
    if (!(std::fabs(leftSlope) < kSlopeLimit && std::fabs(rightSlope) < kSlopeLimit))
        return 0;

    CKrBoxSection section;
    section.dSlopeLeft = leftSlope;
    section.dSlopeRight = rightSlope;
    section.dCrownPos = section.dTopWid / 2;
    if (!section.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)))
        return 0;

    database->SetCurColorIndex(kSketchColour);
    CArray<CKmPoint3d, CKmPoint3d&> points;
    section.GetFramePointArray(points); // from and to the crown
    AppendOutline(*database, points, 0);
    section.GetRoomPointArray(points, 0);
    AppendOutline(*database, points, 1);
    return 1;
}
