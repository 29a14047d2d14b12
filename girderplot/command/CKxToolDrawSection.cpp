#include "CKxToolDrawSection.h"
#include "KxBoxSection.h"
#include "KxCantileverSections.h"
#include "KxPlotConstants.h"

#include "CKxDrawBoxSection.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdGetInput.h"
#endif

#include "CKrBoxSection.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

CKxToolDrawSection::CKxToolDrawSection()
{
    m_dViewScale[kFacadeView] = 200.0;
    m_dViewScale[kSectionView] = 100.0;
}

CKxToolDrawSection::~CKxToolDrawSection() = default;

std::unique_ptr<CKxToolDrawSection> CKxToolDrawSection::CreateObject()
{
    return std::make_unique<CKxToolDrawSection>();
}

int CKxToolDrawSection::GetProjectData()
{
    if (!ReadProject())
        return 0;
    m_objContour.GetDataFromProject(&m_objProject);
    return 1;
}

int CKxToolDrawSection::DoCommand(const CKmPoint3d& origin, bool dm1)
{
#if KXPLOT_PREVIEW_BUILD
    // The preview asks nothing: the project when it can be read, else the defaults.
    if (ReadProject())
        m_objContour.GetDataFromProject(&m_objProject);
#else
    if (!GetProjectData()) {
        CKdGetInput::PrintError(L"没有获得数据！\n");
        return 0;
    }
#endif
    InitDocumentCondition();
    CKdDraw::SetDocumentLtScale(0.2);
    m_objContour.ContourInit();
    if (dm1)
        m_dViewScale[kSectionView] = kDm1SectionScale;

    bool annotate = true;
#if !KXPLOT_PREVIEW_BUILD
    int index = 1;
    if (!CKdGetInput::GetInputKey(L"是否需要标注断面[否(N)/是(Y)]", L"No Yes", index))
        return 0;
    annotate = index == 1;
#endif
    return DrawSection(origin, annotate);
}

bool CKxToolDrawSection::CheckSectionCount() const
{
    const CKxTrigidContour& rigid = m_objContour.m_TrigidContour[m_iRigidIndex];
    if (rigid.m_LongitudinalStag.UsedSegmentCount() < CKxWebWidth::MaxSectCount)
        return true;
#if !KXPLOT_PREVIEW_BUILD
    CString text;
    text.Format(L"悬臂节段数%d超出腹板厚度表的%d个截面，无法绘制断面！\n",
                rigid.m_LongitudinalStag.UsedSegmentCount(), CKxWebWidth::MaxSectCount);
    CKdGetInput::PrintError(text);
#endif
    return false;
}

int CKxToolDrawSection::DrawSection(const CKmPoint3d& origin, bool annotate)
{
    if (!CheckSectionCount())
        return 0;
    CKxTrigidContour rigid = m_objContour.m_TrigidContour[m_iRigidIndex];
    const CKxLongitudinalStag& layout = rigid.m_LongitudinalStag;
    const CKxWebWidth& webs = rigid.m_WebWidth;

    // The drawer analyses each section it is given.
    CKrBoxSectionData section;
    KxBoxSection::Fill(m_objContour, section);
    rigid.InitModulus();

    const double scale = m_dViewScale[kSectionView];
    const double pitch = kSectionGap + rigid.m_BeamDepth.m_dPierHeigh * 1000.0 / scale;
    const int n = layout.UsedSegmentCount();
    const std::vector<KxCantileverSections::Section> sections = KxCantileverSections::AtJoints(rigid, n);
    auto setSection = [&](int k) {
        section.dDepth = sections[k].depth;
        section.dSideWebWid = sections[k].sideWeb;
        section.dMidWebWid = sections[k].midWeb;
        section.dBotThick = sections[k].bottomThick;
    };
    setSection(0);

    // One drawer for all sections (a drawing document is costly to set up);
    // each section is handed over unscaled, as to a new drawer, whose
    // analysis starts from one kept fresh one (its points cost to make and
    // to drop).
    static const CKrBoxSection fresh;
    CKxDrawBoxSection drawer;
    drawer.InitByDocument(this);
    drawer.m_dViewScale[kSectionView] = scale;
    drawer.m_bDimVar = 0;
    drawer.m_bReducedMark = 0;
    drawer.m_bObliqueWebWidth = webs.ObliqueVerWid();
    for (int i = 0; i <= n; ++i) {
        drawer.m_SectionData = section;
        drawer.m_BoxSection = fresh;
        drawer.m_pBoxSection = nullptr;
        drawer.DrawSection(CKmPoint3d(origin.x, origin.y - i * pitch, origin.z), annotate);
        if (i == n)
            break;
        setSection(i + 1);
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE
