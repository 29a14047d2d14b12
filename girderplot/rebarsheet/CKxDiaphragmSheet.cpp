#include "CKxDiaphragmSheet.h"

#include "KxPlotConstants.h"
#include "SegmentBarText.h"

#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"
#include "CKxTrigidContour.h"

GIRDERPLOT_BEGIN_NAMESPACE

CKxDiaphragmSheet::CKxDiaphragmSheet(int channels) : m_iChannels(channels)
{
    m_dViewScale[KxPlot::kFacadeView] = 50.0;
    m_dViewScale[KxPlot::kPlanView] = 50.0;
    m_dViewScale[KxPlot::kSectionView] = 50.0;
}

CKxDiaphragmSheet::~CKxDiaphragmSheet() = default;

void CKxDiaphragmSheet::DrawSectFacadeRest(bool inner)
{
    if (inner)
        DrawInnerSectTransSteel();
    else
        DrawOuterSectTransSteel();
    DrawOuterSectChopLine();
    DrawOuterSectChopPoint();
    if (inner)
    {
        DrawInnerSectAuxiliary();
        DimInnerSect();
    }
    else
    {
        DrawOuterSectAuxiliary();
        DimOuterSect();
    }
}

const CKxTrigidContour& CKxDiaphragmSheet::Rigid() const
{
    return Contour().m_TrigidContour[RigidIndex()];
}

CKxTrigidContour& CKxDiaphragmSheet::Rigid()
{
    return Contour().m_TrigidContour[RigidIndex()];
}

int CKxDiaphragmSheet::CellCount() const
{
    return Contour().m_BoxGriderSection.m_iBoxCount;
}

bool CKxDiaphragmSheet::HasChannels() const
{
    return Contour().m_GirderChannels[m_iChannels].m_iExist != 0;
}

bool CKxDiaphragmSheet::CheckDrawable(const CString& sheet, const CKxProjectSteel& steel,
                                       std::initializer_list<Spacing> more) const
{
    const int cells = CellCount();
    if (cells < 1 || cells > CKxDiaphragmSection::kMaxCells)
    {
        CString text;
        text.Format(L"%s：箱室数%d超出1～%d，未绘制！\n", (const wchar_t*)sheet, cells, CKxDiaphragmSection::kMaxCells);
        segmentbar::Refuse(text);
        return false;
    }
    if (!segmentbar::ScalesPositive(
            {m_dViewScale[KxPlot::kFacadeView], m_dViewScale[KxPlot::kPlanView], m_dViewScale[KxPlot::kSectionView]},
            sheet))
        return false;
    const CKxDiaphragmSteel& bars = steel.m_DiaphragmSteel;
    const CKxAuxiliarySteel& aux = steel.m_AuxiliarySteel;
    const Spacing spacings[] = {
        {bars.m_dVertTransSpace, L"横隔板竖向钢筋横向间距"},
        {bars.m_dHorizVertSpace, L"横隔板横向钢筋竖向间距"},
        {aux.m_dTransSpace, L"架立钢筋横向间距"},
        {aux.m_dVertSpace, L"架立钢筋竖向间距"},
        {HasChannels() ? steel.m_SteelCross.m_Channels.m_dSpace : 1.0, L"人洞钢筋间距"},
    };
    for (const Spacing& s : spacings)
    {
        if (!segmentbar::Positive(s.value, sheet, s.name))
            return false;
    }
    for (const Spacing& s : more)
    {
        if (!segmentbar::Positive(s.value, sheet, s.name))
            return false;
    }
    return true;
}

CKxDiaphragmSection::Settings CKxDiaphragmSheet::SectionSettings(const CKxProjectSteel& steel) const
{
    const CKxGirderChannels& hole = Contour().m_GirderChannels[m_iChannels];
    const CKxDiaphragmSteel& bars = steel.m_DiaphragmSteel;
    CKxDiaphragmSection::Settings set;
    set.cells = CellCount();
    set.channels = HasChannels();
    set.holeWidth = hole.m_dWidth;
    set.holeHeight = hole.m_dHeigh;
    set.holeChopWidth = hole.m_dChopWidth;
    set.holeChopHeight = hole.m_dChopHeigh;
    set.cover = steel.m_SteelCross.m_Protection.m_dChannelCover;
    set.legSpace = bars.m_dVertTransSpace;
    set.levelSpace = bars.m_dHorizVertSpace;
    set.edge = bars.m_dWebEdgeDistance;
    set.topDistance = bars.m_dTopDistance;
    set.bottomDistance = bars.m_dBottomDistance;
    set.legMinStart = Rigid().m_BeamDepth.m_dPierHeigh;
    return set;
}

void CKxDiaphragmSheet::SquareChannelEnds()
{
    CKxGirderChannels& hole = Contour().m_GirderChannels[m_iChannels];
    hole.m_iTopStyle = 1;
    hole.m_iBotStyle = 1;
}

void CKxDiaphragmSheet::DrawSectionFrame(const CKrBoxSection& s, bool hiddenCells) const
{
    CKmPointArray outline;
    s.GetFramePointArray(outline);
    CreateEntPolyline(outline, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    if (hiddenCells)
        SetCurLayer(CKdEnum::LayerDashed);
    for (int k = 0; k < CellCount(); ++k)
    {
        CKmPointArray cell;
        s.GetRoomPointArray(cell, k);
        CreateEntPolyline(cell, nullptr, true, static_cast<CKdObjectId*>(nullptr));
    }
}

void CKxDiaphragmSheet::DrawSectionChannels(const CKmPoint3d left[][4], const CKmPoint3d right[][4], int count) const
{
    for (int k = 0; k < count; ++k)
    {
        CKmPointArray poly;
        for (CKmPoint3d p :
             {right[k][0], left[k][0], left[k][1], left[k][2], left[k][3], right[k][3], right[k][2], right[k][1]})
            poly.Add(p);
        CreateEntPolyline(poly, nullptr, true, static_cast<CKdObjectId*>(nullptr));
    }
}

GIRDERPLOT_END_NAMESPACE
