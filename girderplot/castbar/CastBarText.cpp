#include "CastBarText.h"

#include "CKmStringOperator.h"
#include "SegmentBarText.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace castbar
{
CStringArray CommonNotes(int erection, double transSpace, double longSpace, double scale)
{
    CStringArray lines;
    segmentbar::AddUnitNotes(lines);
    lines.Add(L"[*]N" + CKmStringOperator::GetRealString(erection, 0) + L"钢筋沿横桥向和竖桥向按" +
              CKmStringOperator::GetRealString(2.0 * transSpace * scale / 10.0, 0) + L"cm间距布置，");
    lines.Add(L"纵桥向按" + CKmStringOperator::GetRealString(longSpace * scale / 10.0, 0) + L"cm间距呈梅花形布置。");
    segmentbar::AddSpacingNotes(lines);
    return lines;
}
} // namespace castbar

GIRDERPLOT_END_NAMESPACE
