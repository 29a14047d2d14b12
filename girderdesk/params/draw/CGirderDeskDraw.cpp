#include "CGirderDeskDraw.h"

#include "CKgDatabase.h"
#include "CKgSketchWnd.h"
#include "CKxContourOurData.h"
#include "CKxContourSheet.h"
#include "CKxDrawDripChannel.h"
#include "CKxDrawMidSpanDiaphragm.h"
#include "CKxDrawPertain.h"
#include "CKxDrawPretensionSectView.h"
#include "CKxDrawSteelCast.h"
#include "CKxDrawSteelCrossBeam.h"
#include "CKxDrawSupportSteelNet.h"
#include "CKxDrawZeroView.h"
#include "CKxProject.h"
#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"
#include "MessageSink.h"

namespace
{
// Drawing scales 1 and 3 of the document base.
constexpr int kScale1 = 0;
constexpr int kScale2 = 1;
constexpr int kScale3 = 2;

// The project's contour as the generators read it.
CKxProjectContour ContourOf(const CKxProject* project)
{
    CKxProjectContour contour;
    contour.GetDataFromProject(project);
    contour.ContourInit();
    return contour;
}

// A rebar generator set up from the project at the document's scales.
template <class Generator>
void SetUpRebar(const CGirderDeskDraw& document, const CKxProject* project, Generator& generator,
                CKxProjectContour& contour, CKxProjectSteel& steel)
{
    contour = ContourOf(project);
    steel.GetDataFromProject(project);
    generator.InitByDocument(&document);
    generator.m_dViewScale[kScale1] = document.m_dViewScale[kScale1];
    generator.m_dViewScale[kScale2] = document.m_dViewScale[kScale1];
    generator.m_dViewScale[kScale3] = document.m_dViewScale[kScale3];
}
} // namespace

CGirderDeskDraw::CGirderDeskDraw()
{
    m_dViewScale[kScale1] = 100.0;
    m_dViewScale[kScale3] = 100.0;
}

CGirderDeskDraw::~CGirderDeskDraw() = default;

void CGirderDeskDraw::InitDrawCondition()
{
    if (!Database())
    {
        ShowMessageBox(L"系统出现严重错误，请和软件开发商联系！", L"系统错误", MB_OK | MB_ICONINFORMATION);
        return;
    }
    Database()->SetCurByLayer();
    InitDocumentCondition();
}

double CGirderDeskDraw::DefaultScale(int item)
{
    switch (item)
    {
    case 2:
    case 15:
    case 16:
    case 17:
        return 100.0;
    case 3:
    case 4:
    case 5:
    case 6:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
        return 50.0;
    case 8:
    case 9:
        return 25.0;
    case 18:
        return 10.0;
    default:
        return 0.0;
    }
}

bool CGirderDeskDraw::DrawsSomething(int item)
{
    return item >= 2 && item <= 24 && item != 7;
}

int CGirderDeskDraw::DrawItem(const CKmPoint3d& origin, int item, double* scale)
{
    CKgSketchWnd* sketch = SketchWnd();
    if (!sketch || !Database())
        return 0;
    sketch->RemoveAllEntAndItem();
    const bool given = scale && *scale > 0.0;
    const double use = given ? *scale : DefaultScale(item);
    if (use > 0.0)
    {
        m_dViewScale[kScale1] = use;
        m_dViewScale[kScale3] = use;
    }
    const double reported = DrawsSomething(item) ? m_dViewScale[kScale1] : 0.0;
    if (DrawsSomething(item) && m_pProject)
        Draw(origin, item);
    if (scale && !given)
        *scale = reported;
    return 0;
}

bool CGirderDeskDraw::DrawPageItem(const CKmPoint3d& origin, int item, int zeroType)
{
    CKgSketchWnd* sketch = SketchWnd();
    if (!sketch || !Database() || !m_pProject)
        return false;
    sketch->RemoveAllEntAndItem();
    // The page-only items draw at their generators' own 1:50.
    if (const double scale = item == 7 || item == 25 ? 50.0 : DefaultScale(item); scale > 0.0)
    {
        m_dViewScale[kScale1] = scale;
        m_dViewScale[kScale3] = scale;
    }
    if (item == 6)
        return DrawZeroBlock(origin, zeroType);
    if (item == 7)
    {
        // The diaphragm's generator refuses a bar spacing of 0, so it reads
        // the rebar settings too.
        CKxDrawMidSpanDiaphragm diaphragm;
        SetUpRebar(*this, m_pProject, diaphragm, diaphragm.m_Contour, diaphragm.m_Steel);
        return diaphragm.DrawWorking(origin);
    }
    if (item == 25)
    {
        CKxDrawSupportSteelNet net;
        net.m_projSteel.GetDataFromProject(m_pProject);
        net.InitByDocument(this);
        for (double& scale : net.m_dViewScale)
            scale = m_dViewScale[kScale1];
        return net.DrawSupportSteelFabric(origin) != 0;
    }
    if (!DrawsSomething(item))
        return false;
    Draw(origin, item);
    return true;
}

bool CGirderDeskDraw::DrawZeroBlock(const CKmPoint3d& origin, int zeroType)
{
    CKxDrawZeroView zero;
    zero.m_objContour = ContourOf(m_pProject);
    if (zeroType >= 0)
        zero.m_objContour.m_TrigidContour[0].m_ZeroBlock.m_iZeroBlockType = zeroType;
    zero.InitByDocument(this);
    zero.m_dViewScale[kScale1] = m_dViewScale[kScale1];
    zero.m_dViewScale[kScale2] = m_dViewScale[kScale1];
    return zero.DrawWorking(origin) != 0;
}

void CGirderDeskDraw::Draw(const CKmPoint3d& origin, int item)
{
    switch (item)
    {
    case 2:
    case 3:
    case 6:
    case 11:
    case 12:
    case 13:
        DrawSection(origin, item);
        break;
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
        DrawRebar(origin, item);
        break;
    case 14:
        DrawPertain(origin, 15);
        DrawPertain(CKmPoint3d(origin.x + 200.0, origin.y, origin.z), 16);
        break;
    default:
        DrawPertain(origin, item);
        break;
    }
}

void CGirderDeskDraw::DrawSection(const CKmPoint3d& origin, int item)
{
    CKxProject& project = *m_pProject;
    if (item == 2 || item == 3)
    {
        if (item == 3)
            CreateDimstyleByScale(m_dViewScale[kScale3], 1, CKdEnum::UnitCM);
        CKxContourSheet sheet;
        sheet.InitByDocument(this);
        sheet.m_objProject = project;
        if (item == 3)
        {
            sheet.DrawSection(origin, L"标准横断面", 0);
            return;
        }
        sheet.GetProjectData(0);
        sheet.m_objContour.ContourInit();
        CKxContourOurData data;
        sheet.DrawSideSpan(origin, 1, 0, &data);
        return;
    }
    if (item == 6)
    {
        DrawZeroBlock(origin, -1);
        return;
    }
    // The tendon sections: the section's two families.
    CKxPretensionBundle& bundle = project.m_Pretension;
    CKxTopStrandSheet* top = &bundle.m_TopStrandSheet;
    CKxWebStrandSheet* web = &bundle.m_WebStrandSheet;
    CKxSideTStrandSheet* sideTop = &bundle.m_SideTStrandSheet;
    CKxSideBStrandSheet* sideBottom = &bundle.m_SideBStrandSheet;
    CKxMidTStrandSheet* midTop = &bundle.m_MidTStrandSheet;
    CKxMidBStrandSheet* midBottom = &bundle.m_MidBStrandSheet;
    CKxDrawPretensionSectView view;
    if (item == 11)
    {
        view.InitPierTop(&project);
        view.m_ppTopSheet = &top;
        view.m_ppWebSheet = &web;
    }
    else if (item == 12)
    {
        view.InitSpanMid(&project);
        view.m_ppMidTSheet = &midTop;
        view.m_ppMidBSheet = &midBottom;
    }
    else
    {
        view.InitBeamEnd(&project);
        view.m_ppSideTSheet = &sideTop;
        view.m_ppSideBSheet = &sideBottom;
    }
    view.InitByDocument(this);
    view.Draw();
}

void CGirderDeskDraw::DrawPertain(const CKmPoint3d& origin, int item)
{
    const CKxProjectContour contour = ContourOf(m_pProject);
    const CKxTrigidContour& frame = contour.m_TrigidContour[0];
    const double scale = m_dViewScale[kScale1];
    CKxDrawPertain pertain;
    pertain.InitByDocument(this);
    switch (item)
    {
    case 4:
        pertain.DrawWebWidth(origin, scale, &contour, 1);
        break;
    case 5:
        pertain.DrawSideSpanCast(origin, scale, &contour, 1);
        break;
    case 8:
    case 9:
    case 10:
        pertain.DrawGirderChannels(origin, scale, &contour.m_GirderChannels[item - 8]);
        break;
    case 15:
        pertain.DrawAirVent(origin, scale, &frame.m_BeamDepth, &contour.m_BoxGriderSection, &frame.m_BasePlateThick,
                            &contour.m_AirVent);
        break;
    case 16:
        pertain.DrawWeepHole(origin, scale, &contour.m_BoxGriderSection, &contour.m_TransSlope, &frame.m_WebWidth,
                             &frame.m_BeamDepth, &frame.m_BasePlateThick, &contour.m_WeepHole);
        break;
    case 17:
        pertain.DrawCheckHole(origin, scale, &contour, 1);
        break;
    case 18:
    {
        CKxDrawDripChannel drip;
        drip.InitByDocument(this);
        drip.m_objContour = contour;
        drip.DrawDripChannel(origin, scale);
        break;
    }
    default:
        break;
    }
}

void CGirderDeskDraw::DrawRebar(const CKmPoint3d& origin, int item)
{
    auto setUp = [this](auto& generator, CKxProjectContour& contour, CKxProjectSteel& steel)
    { SetUpRebar(*this, m_pProject, generator, contour, steel); };
    if (item == 23)
    {
        CKxDrawSteelCrossBeam cross;
        setUp(cross, cross.m_projContour, cross.m_projSteel);
        if (cross.DrawWorking(origin))
            cross.DimCrossBeamSpace();
        return;
    }
    if (item == 24)
    {
        CKxDrawMidSpanDiaphragm diaphragm;
        setUp(diaphragm, diaphragm.m_Contour, diaphragm.m_Steel);
        diaphragm.DrawWorking(origin);
        diaphragm.DimMidSpanDiaphragm();
        return;
    }
    CKxDrawSteelCast cast;
    setUp(cast, cast.m_Contour, cast.m_Steel);
    if (item == 22)
    {
        // The hole's views draw in elevation units and record their radial
        // bars only with the marks set, as DrawWorking leaves them.
        cast.RescaleToFacade();
        cast.InitSteelMark();
        cast.DrawCheckHoleFacade(origin);
        cast.DrawCheckHolePlan(CKmPoint3d(origin.x + 30.0, origin.y, origin.z));
        cast.DimPertainSpace();
        return;
    }
    if (!cast.DrawWorking(origin))
        return;
    if (item == 19)
        cast.DimCommonProtect();
    else if (item == 20)
        cast.DimLongitudinalSpace();
    else
        cast.DimTransSpace();
}
