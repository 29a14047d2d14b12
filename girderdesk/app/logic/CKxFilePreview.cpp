#include "CKxFilePreview.h"

#include "CKgDatabase.h"
#include "CKgSketchWnd.h"
#include "CKmStringOperator.h"
#include "CKmVector3d.h"
#include "CKrBoxSection.h"
#include "CKxProject.h"
#include "CKxProjectDocument.h"
#include "CKxProjectFile.h"

#include <algorithm>

namespace
{
CString Text(double value)
{
    return CKmStringOperator::GetRealString(value, -3);
}

CKmPoint3d Pt(double x, double y)
{
    return CKmPoint3d(x, y, 0.0);
}

void Line(CKgDatabase& db, const CKmPoint3d& a, const CKmPoint3d& b)
{
    db.AppendLine(a, b);
}
} // namespace

void CKxFilePreview::AttachWindow(CKgSketchWnd* window)
{
    m_window = window;
    m_database = window ? window->Database() : nullptr;
}

void CKxFilePreview::AttachDatabase(CKgDatabase* database)
{
    m_window = nullptr;
    m_database = database;
}

bool CKxFilePreview::OnFileNameChange(const CString& path)
{
    if (path == m_lastPath)
        return false;
    m_lastPath = path;
    if (!m_database)
        return false;
    if (m_window)
        m_window->RemoveAllEntAndItem();
    else
        m_database->RemoveAllEntity();
    m_failure.Empty();
    CString upper = path;
    upper.MakeUpper();
    if (upper.GetLength() >= 4 && upper.Right(4) == L".BXP")
    {
        CKxProject project;
        const int status = CKxProjectDocument::ReadQuietly(path, project);
        if (status == CKxProjectFile::FileOk)
        {
            project.m_Contour.InitModulusExtend();
            PreviewProject(*m_database, project);
        }
        else if (status != CKxProjectFile::FileNotOpened)
        {
            m_failure = CString(kCannotShow) + CKxProjectDocument::OpenFailureText(status);
        }
    }
    if (m_window)
        m_window->ZoomAll();
    return true;
}

double CKxFilePreview::Enlargement(const CKxProject& project)
{
    const CKxSpanLayout& spans = project.m_General.m_SpanLayout;
    const double width = project.m_Contour.m_BoxGriderSection.m_dTopWidth;
    if (width <= 0.0)
        return 1.0;
    return (spans.m_dSideSpan + spans.m_dMidSpan / 2.0) / width;
}

void CKxFilePreview::PreviewProject(CKgDatabase& database, CKxProject& project)
{
    const double k = Enlargement(project);
    CKmPoint3d origin(0.0, 0.0, 0.0);
    DrawElevation(database, project, origin);
    origin.y -= project.m_Contour.m_BeamDepth.m_dPierHeigh + 15.0;
    project.ParamScale(k);
    DrawCrossSection(database, project, origin, MidSpan, k);
    origin.y -= project.m_Contour.m_BeamDepth.m_dMidHeigh + 25.0;
    DrawCrossSection(database, project, origin, PierTop, k);
}

void CKxFilePreview::DrawElevation(CKgDatabase& db, const CKxProject& project, const CKmPoint3d& o)
{
    const double S = project.m_General.m_SpanLayout.m_dSideSpan;
    const double M = project.m_General.m_SpanLayout.m_dMidSpan;
    const double Z = project.m_Contour.m_LongitudinalStag.m_dZeroBlockLength;
    const double C = project.m_Contour.m_LongitudinalStag.m_dMidClosureLength;
    CKxBeamDepth depth = project.m_Contour.m_BeamDepth;
    const double Dp = depth.m_dPierHeigh;
    const double Dm = depth.m_dMidHeigh;

    const double Lc = (M - Z - C) / 2.0;
    depth.InitModulus(Lc);
    const CKmPoint3d P = Pt(o.x + (S - M / 2.0) / 2.0, o.y);
    struct Side
    {
        CKmPoint3d B, Cb, D, E;
    } side[2]; // [0] towards the side span (s = +1), [1] towards the mid span (s = -1)
    for (int i = 0; i < 2; ++i)
    {
        const double s = i == 0 ? 1.0 : -1.0;
        side[i].B = Pt(P.x - s * Lc, P.y);
        side[i].Cb = Pt(side[i].B.x, side[i].B.y - Dm);
        side[i].D = Pt(side[i].Cb.x + s * C / 2.0, side[i].Cb.y);
        side[i].E = Pt(P.x - s * Z / 2.0, P.y - Dp);
    }
    db.SetCurColorIndex(3);
    Line(db, side[0].E, side[1].E);
    Line(db, side[1].B, side[1].Cb);
    for (int i = 0; i < 2; ++i)
    {
        const double s = i == 0 ? 1.0 : -1.0;
        Line(db, side[i].Cb, side[i].D);
        CKmPoint3d from = side[i].D;
        for (int j = 1; j <= 6; ++j)
        {
            const CKmPoint3d to = Pt(from.x + s * Lc / 7.0, o.y - depth.GetHeigh(j * Lc / 7.0));
            Line(db, from, to);
            from = to;
        }
        Line(db, from, side[i].E);
    }
    const CKmPoint3d T = Pt(P.x - S, P.y);
    const CKmPoint3d U = Pt(T.x, T.y - Dm);
    Line(db, side[1].B, T);
    Line(db, T, U);
    Line(db, side[0].Cb, U);

    db.SetCurColorIndex(2);
    const CKmVector3d along(1.0, 0.0, 0.0);
    const CKmPoint3d dimLine = Pt(T.x, T.y + 4.0);
    db.AppendLinearDimension(T, P, along, dimLine, Text(S));
    db.AppendLinearDimension(P, side[1].B, along, dimLine, Text(M));
}

void CKxFilePreview::DrawCrossSection(CKgDatabase& db, const CKxProject& project, const CKmPoint3d& o, Section which,
                                      double k)
{
    const CKxContour& contour = project.m_Contour;
    const CKxTransSlope& slope = project.m_General.m_TransSlope;
    db.SetCurColorIndex(3);
    CKrBoxSection section;
    contour.m_BoxGriderSection.FillBoxSectionData(section);
    section.dCrownPos = slope.m_dCrownDist;
    section.dSlopeLeft = slope.m_dLeftSlope;
    section.dSlopeRight = slope.m_dRightSlope;
    if (which == MidSpan)
    {
        section.dDepth = contour.m_BeamDepth.m_dMidHeigh;
        section.dSideWebWid = contour.m_WebWidth.LastSideThick(1);
        section.dMidWebWid = contour.m_WebWidth.LastMidThick();
        section.dBotThick = contour.m_BasePlateThick.m_dMidThick;
    }
    else
    {
        section.dDepth = contour.m_BeamDepth.m_dPierHeigh;
        section.dSideWebWid = contour.m_WebWidth.SideThick(0, 1);
        section.dMidWebWid = contour.m_WebWidth.m_adMidThick[0];
        section.dBotThick = contour.m_BasePlateThick.m_dPierThick;
    }
    if (!section.AnalyseSectionPoint(o))
        return;
    CArray<CKmPoint3d, CKmPoint3d&> points;
    if (section.GetFramePointArray(points) > 1)
        db.AppendPolyline(points.GetData(), static_cast<int>(points.GetSize()), false, false);
    for (int cell = 0; cell < section.iRoomNum; ++cell)
        if (section.GetRoomPointArray(points, cell) > 1)
            db.AppendPolyline(points.GetData(), static_cast<int>(points.GetSize()), true, false);

    db.SetCurColorIndex(2);
    const double top = std::max(section.ptTopLeft.y, section.ptTopRight.y);
    db.AppendLinearDimension(Pt(section.ptTopLeft.x, top), Pt(section.ptTopRight.x, top), CKmVector3d(1.0, 0.0, 0.0),
                             Pt(section.ptTopLeft.x, section.ptTopLeft.y + 4.0),
                             Text(contour.m_BoxGriderSection.m_dTopWidth / k));
    const CKmPoint3d crown = Pt(o.x, section.ptCrown.y);
    db.AppendLinearDimension(crown, Pt(o.x, section.ptBotLeft.y), CKmVector3d(0.0, 1.0, 0.0), crown,
                             Text(section.dDepth / k));
    db.AppendLinearDimension(section.ptBotLeft, section.ptBotRight, CKmVector3d(1.0, 0.0, 0.0),
                             Pt(section.ptBotLeft.x, section.ptBotLeft.y - 5.0),
                             Text((section.ptBotRight.x - section.ptBotLeft.x) / k));
}
