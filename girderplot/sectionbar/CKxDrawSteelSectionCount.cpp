// Bar counts and lengths of the drawn section, written into the owner's marks
// in metres: slab bar counts, transverse bar lengths, stirrup legs and widths,
// and the haunch bar lengths with anchorage.
#include "CKxDrawSteelSection.h"

#include "SectionBarGeometry.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace sectionbar;

namespace
{
// lo <= x <= hi, 5e-9.
bool InRange(double x, double lo, double hi)
{
    return Compare(x, lo) >= 0 && Compare(x, hi) <= 0;
}

double Incline(double slope)
{
    return std::sqrt(1.0 + slope * slope);
}
} // namespace

void CKxDrawSteelSection::SetMarkCount(int slot, int count) const
{
    if (CKdSteelMark* mark = m_pSteelMark[slot])
        mark->SetSteelCount1(count);
}

std::vector<std::pair<double, double>> CKxDrawSteelSection::CellRanges(int column, double left, double right) const
{
    const int cells = m_pBoxSection->iRoomNum;
    std::vector<std::pair<double, double>> ranges;
    double start = left;
    for (int i = 0; i < cells - 1; ++i) {
        ranges.emplace_back(start, m_pBoxSection->ptMidWebLeft[i][column].x);
        start = m_pBoxSection->ptMidWebRight[i][column].x;
    }
    ranges.emplace_back(start, right);
    return ranges;
}

void CKxDrawSteelSection::AnalyseCount()
{
    const CKmPointArray& top = m_arrTopBar;
    const CKmPointArray& bot = m_arrBotBar;
    // The first and last entries are the outline's corners, not bars.
    SetMarkCount(0, std::max(top.GetSize() - 2, 0));
    SetMarkCount(3, std::max(bot.GetSize() - 2, 0));

    auto countIn = [](const CKmPointArray& points, const std::vector<std::pair<double, double>>& ranges) {
        int count = 0;
        for (int i = 1; i < points.GetSize() - 1; ++i) {
            const double x = points[i].x;
            count += std::any_of(ranges.begin(), ranges.end(),
                                 [x](const auto& r) { return InRange(x, r.first, r.second); })
                         ? 1
                         : 0;
        }
        return count;
    };
    SetMarkCount(1, countIn(top, CellRanges(2, Key(11).x, Key(12).x)));
    SetMarkCount(2, countIn(bot, CellRanges(1, Key(13).x, Key(14).x)));
    SetMarkCount(4, countIn(top, {{Key(5).x, Key(7).x}, {Key(8).x, Key(6).x}}));
}

void CKxDrawSteelSection::AnalyseLength()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKmPoint3d* corner = m_CtrlPoint.m_ptCorner;
    const CKrBoxSectionData& data = m_SectionData;
    const CKxSteelProtection& cover = m_objSteelDraw.m_SteelProtection;
    const double* od = m_dSteelOutDiam;
    const double* d = m_dSteelDiam;
    const double f = 1000.0 / Scale();
    const double t = cover.m_dArmEndCover;
    const double left = Incline(data.dSlopeLeft);
    const double right = Incline(data.dSlopeRight);
    auto length = [this](int slot, double metres) {
        if (CKdSteelMark* mark = m_pSteelMark[slot])
            mark->SetSteelLength(metres, false);
    };
    auto param = [this](int slot, int k, double metres) {
        if (CKdSteelMark* mark = m_pSteelMark[slot])
            mark->m_dParam[k] = metres;
    };

    // Top-slab top bar: past the outermost bars by half theirs and half its own diameter.
    double top = 0.0;
    if (data.GetTransverseSlopeMode() == CKrEnum::SlopeCrown) {
        const double l1 = data.dCrownPos * f - t + od[1] / 2 + od[8] / 2;
        const double l2 = (data.dTopWid - data.dCrownPos) * f - t + od[1] / 2 + od[8] / 2;
        top = l1 * left + l2 * right;
    } else {
        top = (data.dTopWid * f - 2 * t + od[1] + od[8]) * left;
    }
    length(9, top / f);
    // Its leg at the flange tip: the flange thickness at the outermost bar less the covers.
    const double tipSlope =
        data.dArmChopWid1 > 0.0 ? (data.dArmChopHei1 - data.dArmEndHei) / data.dArmChopWid1 : 0.0;
    param(9, 0, data.dArmEndHei + tipSlope * (t / f) - (m_dTopCover + m_dArmUnderCover + od[8] / 2) / f);

    if (m_objSteelDraw.m_TransverseSteel.m_iLapMode != 0) {
        const double slab = CKmCurrency::GetDistance(Key(17), Key(4)) * left +
                            CKmCurrency::GetDistance(Key(18), Key(4)) * right +
                            2 * m_objSteelDraw.m_TransverseSteel.m_dSlabBarExtend;
        length(10, slab / f);
    }

    // Bottom-slab bars between the outer web bar lines.
    CKmPoint3d a, b;
    Cross(key[K::BotSlabLeft], key[K::BotSlabRight], key[K::BotLeft], key[K::ArmWebLeft], a);
    Cross(key[K::BotSlabLeft], key[K::BotSlabRight], key[K::BotRight], key[K::ArmWebRight], b);
    const double lap = std::max(od[6], od[3]) + od[11];
    double slabTop = (b.x - a.x + lap) / f;
    if (m_objContourDraw.m_BoxGriderSection.GetWebDirectMode() == CKrEnum::WebInclined)
        slabTop -= 0.04;
    length(11, slabTop);
    length(12, (key[K::BotRight].x - key[K::BotLeft].x + lap) / f);

    // Side-web stirrups: outer and inner legs, width along the slope and across.
    const double e = od[1] / 2 + od[4] / 2 + od[12];
    param(13, 0, (CKmCurrency::GetDistance(corner[0], key[K::BotLeft]) + e) / f);
    param(13, 1, (CKmCurrency::GetDistance(corner[1], corner[2]) + e) / f);
    const double w = (data.GetWebWidth() * f - m_dWebOuterCover - m_dWebInnerCover - od[12]) / f;
    param(13, 2, w * left);
    param(13, 3, w);
    param(14, 1, (CKmCurrency::GetDistance(corner[3], key[K::BotRight]) + e) / f);
    param(14, 0, (CKmCurrency::GetDistance(corner[4], corner[5]) + e) / f);
    param(14, 2, w * left);
    param(14, 3, w);

    // Middle-web stirrups: each face's bar line from the deck to the soffit.
    const CKmPoint3d& crown = Key(4);
    const double h = m_dMidWebCover;
    const double wm = (data.dMidWebWid * f - 2 * h - od[12]) / f;
    for (int j = 0; j < data.iRoomNum - 1; ++j) {
        const CKmPoint3d* lf = m_pBoxSection->ptMidWebLeft[j];
        const CKmPoint3d* rf = m_pBoxSection->ptMidWebRight[j];
        auto leg = [&](const CKmPoint3d& p1, const CKmPoint3d& p2, bool rightHalf) {
            CKmPoint3d top, bottom;
            Cross(p1, p2, rightHalf ? Key(1) : Key(0), crown, top);
            Cross(p1, p2, Key(2), Key(3), bottom);
            return (CKmCurrency::GetDistance(top, bottom) - m_dTopCover - cover.m_dBotSlabBottomCover - od[12]) / f;
        };
        const int slot = 17 + j;
        param(slot, 0, leg(Moved(lf[1], h, 0), Moved(lf[2], h, 0), Compare(lf[1].x, crown.x) == 1));
        param(slot, 1, leg(Moved(rf[1], -h, 0), Moved(rf[2], -h, 0), Compare(rf[1].x, crown.x) != -1));
        param(slot, 2, wm * left);
        param(slot, 3, wm);
    }

    // Haunch bars with anchorage (lap mode 1), measured on the left side.
    const CKxChopSteel& chop = m_objSteelDraw.m_ChopSteel;
    if (chop.m_iLapMode == 0)
        return;
    const double anchor = chop.m_iAnchorMultiple;
    if (data.GetArmChopMode() == CKrEnum::ChopTwoStep) {
        length(26, (CKmCurrency::GetDistance(Key(5), Key(9)) + anchor * d[13]) / f);
        length(27, (CKmCurrency::GetDistance(Key(7), Key(9)) + 2 * anchor * d[13]) / f);
    } else {
        length(26, (CKmCurrency::GetDistance(Key(5), Key(7)) + 2 * anchor * d[13]) / f);
    }
    if (data.GetRoomChopMode() != CKrEnum::ChopTwoStep)
        length(28, (CKmCurrency::GetDistance(Key(11), Key(17)) + 2 * anchor * d[14]) / f);
    length(29, (CKmCurrency::GetDistance(Key(13), Key(15)) + 2 * anchor * d[15]) / f);
}

GIRDERPLOT_END_NAMESPACE
