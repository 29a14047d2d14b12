#include "CKxDrawSteelSection.h"
#include "KxRefusal.h"

#include "CKmMatrix3d.h"
#include "CKmScale3d.h"

#if GIRDERPLOT_BUILD != GIRDERPLOT_BUILD_GIRDERSCENE
#endif

#include <iterator>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
CKdObjectIdArray* const kNoIds = nullptr;

// Mark slots the engine reads or writes in every section: diameters, counts,
// lengths and labels.
constexpr int kUsedSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 26, 28, 29, 30};
// The flange haunch bar's slot, with haunched flanges.
constexpr int kArmHaunchSlot = 27;
// The first middle-web stirrup's slot; one per middle web.
constexpr int kMidStirrupSlot = 17;

// The result arrays beside the slab arrays and the middle-web rows.
constexpr CKmPointArray CKxDrawSteelSection::* kSingleArrays[] = {
    &CKxDrawSteelSection::m_arrLeftWebOuterBar, &CKxDrawSteelSection::m_arrLeftWebInnerBar,
    &CKxDrawSteelSection::m_arrRightWebOuterBar, &CKxDrawSteelSection::m_arrRightWebInnerBar,
    &CKxDrawSteelSection::m_arrAuxPoint, &CKxDrawSteelSection::m_arrTransAuxPoint1,
    &CKxDrawSteelSection::m_arrTransAuxPoint2};

using KxRefusal::Refuse;
} // namespace

CKxDrawSteelSection::CKxDrawSteelSection()
{
    m_dViewScale[0] = 50.0;
    m_dViewScale[2] = 50.0;
}

CKxDrawSteelSection::CKxDrawSteelSection(const CKxDrawSteelSection& src) : CKxDocument(src)
{
    *this = src;
}

CKxDrawSteelSection& CKxDrawSteelSection::operator=(const CKxDrawSteelSection& src)
{
    if (this == &src)
        return *this;
    CKxDocument::operator=(src);
    m_iSegmentKind = src.m_iSegmentKind;
    m_bRoomDashed = src.m_bRoomDashed;
    m_objContour = src.m_objContour;
    m_objSteel = src.m_objSteel;
    m_iTFrame = src.m_iTFrame;
    m_iSegment = src.m_iSegment;
    m_dEndDepth = src.m_dEndDepth;
    m_dEndBotThick = src.m_dEndBotThick;
    m_dEndSideWebWidth = src.m_dEndSideWebWidth;
    m_dEndMidWebWidth = src.m_dEndMidWebWidth;
    m_SectionData = src.m_SectionData;
    std::copy(std::begin(src.m_pSteelMark), std::end(src.m_pSteelMark), std::begin(m_pSteelMark));
    m_BoxSection = src.m_BoxSection;
    m_pBoxSection = src.m_pBoxSection ? &m_BoxSection : nullptr;
    m_objContourDraw = src.m_objContourDraw;
    m_objSteelDraw = src.m_objSteelDraw;
    std::copy(std::begin(src.m_dSteelDiam), std::end(src.m_dSteelDiam), std::begin(m_dSteelDiam));
    std::copy(std::begin(src.m_dSteelOutDiam), std::end(src.m_dSteelOutDiam), std::begin(m_dSteelOutDiam));
    m_dTopCover = src.m_dTopCover;
    m_dTopUnderCover = src.m_dTopUnderCover;
    m_dArmUnderCover = src.m_dArmUnderCover;
    m_dWebOuterCover = src.m_dWebOuterCover;
    m_dWebInnerCover = src.m_dWebInnerCover;
    m_dMidWebCover = src.m_dMidWebCover;
    m_dWebSpace = src.m_dWebSpace;
    m_iWebCount = src.m_iWebCount;
    m_dMidWebSpace = src.m_dMidWebSpace;
    m_iMidWebCount = src.m_iMidWebCount;
    m_iBotBarCount1 = src.m_iBotBarCount1;
    m_iBotBarCount2 = src.m_iBotBarCount2;
    m_iWebFootCount = src.m_iWebFootCount;
    m_iLeftWebMidCount = src.m_iLeftWebMidCount;
    m_iRightWebMidCount = src.m_iRightWebMidCount;
    m_CtrlPoint = src.m_CtrlPoint;
    for (int i = 0; i < kMidWebRows; ++i)
        std::copy(std::begin(src.m_ptRoomBarEnd[i]), std::end(src.m_ptRoomBarEnd[i]), std::begin(m_ptRoomBarEnd[i]));
    m_arrTopBar.Copy(src.m_arrTopBar);
    m_arrArmLeftBar.Copy(src.m_arrArmLeftBar);
    m_arrArmRightBar.Copy(src.m_arrArmRightBar);
    m_arrBotBar.Copy(src.m_arrBotBar);
    for (CKmPointArray CKxDrawSteelSection::*points : kSingleArrays)
        (this->*points).Copy(src.*points);
    for (int i = 0; i < kMidWebRows; ++i) {
        m_arrMidWebLeftBar[i].Copy(src.m_arrMidWebLeftBar[i]);
        m_arrMidWebRightBar[i].Copy(src.m_arrMidWebRightBar[i]);
    }
    std::copy(std::begin(src.m_dTransAuxLimit), std::end(src.m_dTransAuxLimit), std::begin(m_dTransAuxLimit));
    return *this;
}

CKxDrawSteelSection::~CKxDrawSteelSection()
{
    m_pBoxSection = nullptr;
}

bool CKxDrawSteelSection::CheckMarks(const int* slots, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!m_pSteelMark[slots[i]]) {
            CString text;
            text.Format(L"断面钢筋：缺少第%d号钢筋编号，未绘制！\n", slots[i]);
            Refuse(text);
            return false;
        }
    }
    return true;
}

bool CKxDrawSteelSection::CheckDrawable()
{
    CString text;
    const int cells = m_SectionData.iRoomNum;
    if (cells < 1 || cells > CKrBoxSectionData::MAX_ROOM_NUM) {
        text.Format(L"断面钢筋：箱室数%d不在1～%d之内，未绘制！\n", cells, CKrBoxSectionData::MAX_ROOM_NUM);
        Refuse(text);
        return false;
    }
    if (!(Scale() > 0.0)) {
        Refuse(L"断面钢筋：断面比例为0，未绘制！\n");
        return false;
    }
    if (m_iTFrame < 0 || m_iTFrame >= static_cast<int>(std::size(m_objContour.m_TrigidContour))) {
        text.Format(L"断面钢筋：T构序号%d不存在，未绘制！\n", m_iTFrame);
        Refuse(text);
        return false;
    }
    const CKxLongitudinalSteel& bars = m_objSteel.m_LongitudinalSteel;
    for (double space : {bars.m_dWebSpace, bars.m_dTopSpace, bars.m_dBottomSpace, bars.m_dArmSpace, bars.m_dSideSpace}) {
        if (!(space > 0.0)) {
            Refuse(L"断面钢筋：纵向钢筋间距必须大于0，未绘制！\n");
            return false;
        }
    }
    if (!CheckMarks(kUsedSlots, static_cast<int>(std::size(kUsedSlots))))
        return false;
    int stirrups[kMidWebRows] = {};
    for (int i = 0; i < cells - 1; ++i)
        stirrups[i] = kMidStirrupSlot + i;
    if (!CheckMarks(stirrups, cells - 1))
        return false;
    const bool armHaunch = m_SectionData.GetArmChopMode() == CKrEnum::ChopTwoStep;
    return !armHaunch || CheckMarks(&kArmHaunchSlot, 1);
}

void CKxDrawSteelSection::ResetResults()
{
    m_LabelRoom.Clear();
    m_CageLabels.clear();
    m_BarRoom.Clear();
    m_BarLines.clear();
    m_BarLabels.clear();
    m_CodeBoxes.clear();
    m_CodeTexts.clear();
    m_CodeRoom.Clear();
    m_BandRoom.Clear();
    m_FaceRoom.Clear();
    m_StemmedCodes.clear();
    m_CodeStems.clear();
    m_DepthDim = CKdObjectId();
    m_AxisIds.RemoveAll();
    m_WebColumnDims.RemoveAll();
    m_CtrlPoint = CKxSectionCtrlPoint();
    m_drawnDots.clear();
    m_DotRoom.Clear();
    for (auto& row : m_ptRoomBarEnd)
        std::fill(std::begin(row), std::end(row), CKmPoint3d());
    std::fill(std::begin(m_dSteelDiam), std::end(m_dSteelDiam), 0.0);
    std::fill(std::begin(m_dSteelOutDiam), std::end(m_dSteelOutDiam), 0.0);
    m_dTopCover = m_dTopUnderCover = m_dArmUnderCover = 0.0;
    m_dWebOuterCover = m_dWebInnerCover = m_dMidWebCover = 0.0;
    m_dWebSpace = m_dMidWebSpace = 0.0;
    m_iWebCount = m_iMidWebCount = 0;
    m_iBotBarCount1 = m_iBotBarCount2 = 0;
    m_arrTopBar.RemoveAll();
    m_arrArmLeftBar.RemoveAll();
    m_arrArmRightBar.RemoveAll();
    m_arrBotBar.RemoveAll();
    m_iWebFootCount = m_iLeftWebMidCount = m_iRightWebMidCount = 0;
    for (CKmPointArray CKxDrawSteelSection::*points : kSingleArrays)
        (this->*points).RemoveAll();
    for (int i = 0; i < kMidWebRows; ++i) {
        m_arrMidWebLeftBar[i].RemoveAll();
        m_arrMidWebRightBar[i].RemoveAll();
    }
    std::fill(std::begin(m_dTransAuxLimit), std::end(m_dTransAuxLimit), 0.0);
}

int CKxDrawSteelSection::DrawWorking(const CKmPoint3d& ptInsert)
{
    if (!CheckDrawable())
        return 0;
    ResetResults();
    // Every call starts from the handed-over data, so a repeated call draws
    // the same section again instead of scaling it twice.
    const double factor = 1000.0 / Scale();
    CKrBoxSection section;
    static_cast<CKrBoxSectionData&>(section) = m_SectionData;
    section.Scale(factor);
    if (!section.AnalyseSectionPoint(ptInsert)) {
        Refuse(L"断面钢筋：断面关键点计算失败，未绘制！\n");
        return 0;
    }
    m_BoxSection = section;
    m_pBoxSection = &m_BoxSection;
    m_objContourDraw = m_objContour;
    m_objContourDraw.ParamScale(factor);
    m_objSteelDraw = m_objSteel;
    m_objSteelDraw.ParamScale(factor);

    DrawSection();
    UnifyDiam();
    AnalyseProtect(0);
    AnalyseSectionPoint();
    DrawTransverse();
    DrawLongitudinal();
    DrawAuxiliary();
    DrawArm5PointBar();
    // The preview shows no dimensions or labels and fills no marks.
    if constexpr (!KxPlotBuild::kPreview) {
        SetCurDimstyle(Scale());
        DimSection();
        PlaceCageLabels();
        DimPointSteelNum();
        KeepDepthClearOfCodes();
        DimLineSteelNum();
        StepLabelsOffBars();
        AnalyseCount();
        AnalyseLength();
    }
    return 1;
}

int CKxDrawSteelSection::DrawSection()
{
    SetCurLayer(CKdEnum::LayerOutline);
    CKmPointArray points;
    m_pBoxSection->GetFramePointArray(points);
    // The outline repeats its first point; the polyline is left open.
    CKdDraw::CreateEntPolyline(points, nullptr, false, kNoIds);
    if (m_bRoomDashed)
        SetCurLayer(CKdEnum::LayerDashed);
    for (int room = 0; room < m_pBoxSection->iRoomNum; ++room) {
        if (m_pBoxSection->GetRoomPointArray(points, room) > 0)
            CKdDraw::CreateEntPolyline(points, nullptr, true, kNoIds);
    }
    if (m_bRoomDashed)
        SetCurLayer(CKdEnum::LayerOutline);
    return 1;
}

int CKxDrawSteelSection::DrawLongitudinal()
{
    DrawBotPointBar();
    DrawTopPointBar();
    DrawWebPointBar();
    return 1;
}

void CKxDrawSteelSection::ScaleOuterDiam(double dFactor)
{
    for (int k = kDiamSlots - 1; k >= 0; --k)
        m_dSteelOutDiam[k] *= dFactor;
}

void CKxDrawSteelSection::ScaleOperator(const CKmPoint3d& ptBase, double dFactor)
{
    if (!m_pBoxSection)
        return;
    ScaleOuterDiam(dFactor);
    const CKmMatrix3d m = CKmMatrix3d::Scaling(CKmScale3d(dFactor, dFactor, dFactor), ptBase);
    for (CKmPointArray* points : {&m_arrTopBar, &m_arrArmLeftBar, &m_arrArmRightBar, &m_arrBotBar})
        ScalePoint3dArray(*points, m);
    for (CKmPointArray CKxDrawSteelSection::*points : kSingleArrays)
        ScalePoint3dArray(this->*points, m);
    for (int i = 0; i < kMidWebRows; ++i) {
        ScalePoint3dArray(m_arrMidWebLeftBar[i], m);
        ScalePoint3dArray(m_arrMidWebRightBar[i], m);
    }
    ScaleBoxSection(m_pBoxSection, m);
}

void CKxDrawSteelSection::ScaleBoxSection(CKrBoxSection* section, const CKmMatrix3d& m) const
{
    if (!section)
        return;
    CKrBoxSection& s = *section;
    for (CKmPoint3d* p : {&s.ptTopLeft, &s.ptTopRight, &s.ptBotLeft, &s.ptBotRight, &s.ptCrown, &s.ptArmEndLeft,
                          &s.ptArmEndRight, &s.ptArmRootLeft, &s.ptArmRootRight, &s.ptArmChopLeft, &s.ptArmChopRight,
                          &s.ptWebTopLeft, &s.ptWebTopRight, &s.ptWebBotLeft, &s.ptWebBotRight, &s.ptBotChopLeft,
                          &s.ptBotChopRight, &s.ptTopChopLeft, &s.ptTopChopRight, &s.ptTopChopMidLeft,
                          &s.ptTopChopMidRight})
        p->Transform(m);
    for (int i = 0; i < CKrBoxSection::MID_WEB_ROWS; ++i) {
        for (int j = 0; j < CKrBoxSection::MID_WEB_POINTS; ++j) {
            s.ptMidWebLeft[i][j].Transform(m);
            s.ptMidWebRight[i][j].Transform(m);
        }
    }
}

void CKxDrawSteelSection::ScalePoint3dArray(CKmPointArray& points, const CKmMatrix3d& m)
{
    for (int i = points.GetSize() - 1; i >= 0; --i)
        points[i].Transform(m);
}

const CKxWebWidth& CKxDrawSteelSection::WebWidth() const
{
    return m_objContourDraw.m_TrigidContour[m_iTFrame].m_WebWidth;
}

GIRDERPLOT_END_NAMESPACE
