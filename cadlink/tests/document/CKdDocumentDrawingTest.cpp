// A sheet holding every annotation symbol of the drawing document inside our
// title block, saved by the host; the audit test opens it with ezdxf.
#include "DocumentTestUtil.h"

#include "CKmScale3d.h"

#include "Entity.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

using namespace doctest;

namespace {

using DocumentDrawing = DocumentTest;

TEST_F(DocumentDrawing, EverySymbolOnOneSheet)
{
    SetUpDocument();
    const CString frame((std::filesystem::path(BOXGIRDER_INSTALLATION_DIR) / "Support" / "TK.dxf").string());
    ASSERT_EQ(m_doc.LoadFrame(CKmPoint3d(0, 0, 0), CKmScale3d(1, 1, 1), frame, L"TK", 0.0, nullptr), 1);

    // Titles.
    m_doc.DrawTitle(CKmPoint3d(215, 272, 0), L"标注符号一览", 100.0);
    m_doc.DrawTitleExtend(CKmPoint3d(90, 240, 0), L"钢筋构造图", L"（两行标题）", L"1:50");

    // Elevation marks.
    m_doc.DrawHeight(CKmPoint3d(180, 232, 0), true, 1, true, L"125.300");
    m_doc.DrawHeight(CKmPoint3d(250, 240, 0), false, 0, true, L"98.650");
    m_doc.DrawHeight(CKmPoint3d(320, 225, 0), false, 12.0, 101.25);
    m_doc.DrawHeight(CKmPoint3d(380, 240, 0), true, -10.0, L"99.000");

    // Slopes.
    m_doc.DrawTriangleSlope(CKmPoint3d(80, 185, 0), 0.5, 2.0);
    m_doc.DrawTriangleSlope(CKmPoint3d(100, 185, 0), 2.0, -1.0);
    m_doc.DrawTransSlope(CKmPoint3d(150, 190, 0), CKmPoint3d(250, 192, 0), L"");
    m_doc.SetCurLayer(CKdEnum::LayerOutline);
    CKdDraw::CreateEntLine(CKmPoint3d(140, 189.8, 0), CKmPoint3d(250, 192, 0), static_cast<CKdObjectId*>(nullptr));

    // Section cuts and the hollow arrow.
    m_doc.DrawSectionSymbol(CKmPoint3d(290, 195, 0), CKmPoint3d(360, 195, 0), L"A", 1, CKmPoint3d());
    m_doc.DrawSectionSymbol(CKmPoint3d(60, 115, 0), CKmPoint3d(60, 155, 0), L"B", 0, CKmPoint3d(90, 135, 0));
    m_doc.SetCurTextStyle(CKdEnum::TextstyleDim);
    m_doc.DrawSectionSymbol(CKmPoint3d(120, 125, 0), CKmPoint3d(120, 145, 0), L"1", 1);
    m_doc.SetCurLayer(CKdEnum::LayerDim);
    m_doc.DrawEmptyArrow(CKmPoint3d(150, 145, 0), CKmVector3d(0, 1, 0), 2.0);

    // Leaders.
    m_doc.DrawLeader(CKmPoint3d(180, 125, 0), 5, 5, L"C30混凝土", L"保护层3cm", CKdEnum::DirectHorizontal);
    m_doc.DrawLeader(CKmPoint3d(250, 125, 0), 5, 5, L"N1", L"", L"3", CKdEnum::DirectHorizontal);
    m_doc.DrawLeader(CKmPoint3d(340, 125, 0), -5, 5, L"向左", L"可读", CKmVector3d(-1, 0, 0));
    m_doc.DrawLeader(CKmPoint3d(370, 125, 0), 10, 1.0, CKmVector3d(1, 0, 0), L"斜引", L"");
    m_doc.DrawOrthLeader(CKmPoint3d(50, 55, 0), 15, L"上文", L"下文", CKdEnum::DirectVertical, 1, 1);
    CKmPointArray legs;
    CKmPoint3d a(90, 50, 0), b(100, 50, 0);
    legs.Add(a);
    legs.Add(b);
    m_doc.DrawMultLeader(legs, CKmPoint3d(110, 75, 0), L"2N3", L"Φ12", CKdEnum::DirectHorizontal);
    m_doc.DrawCircleLeader(CKmPoint3d(170, 60, 0), 8.0, CKmVector3d(12, 12, 0), 0.6, L"Φ16");
    m_doc.DrawCircleText(CKmPoint3d(220, 60, 0), 4.0, L"A", CKmVector3d(1, 0, 0), 0.0);
    m_doc.SetCurDimstyle(100.0, true, 0, CKdEnum::UnitCM);
    m_doc.SetCurLayer(CKdEnum::LayerDim);
    CKdObjectId radial;
    m_doc.CreateEntRadialDimensionEx(CKmPoint3d(255, 60, 0), CKmPoint3d(263, 60, 0), 6.0, L"", &radial, nullptr);
    CKdDraw::CreateEntCircle(CKmPoint3d(255, 60, 0), 8.0, static_cast<CKdObjectId*>(nullptr));

    // Break lines.
    m_doc.SetCurLayer(CKdEnum::LayerOutline);
    CKmPoint3d p1(290, 40, 0), p2(390, 40, 0);
    CKdObjectId breakLine;
    m_doc.DrawBreakLine(p1, p2, 1, &breakLine);
    CKmPoint3d q1(300, 55, 0), q2(380, 55, 0);
    m_doc.DrawBreakLine(q1, q2, 0, &breakLine);
    m_doc.DrawColumnBreak(CKmPoint3d(320, 70, 0), CKmPoint3d(350, 70, 0), false);

    std::map<std::string, int> kinds;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        ++kinds[db().open<cadhost::Entity>(id)->dxfType()];
    const std::filesystem::path dir = drawtest::outputFolder();
    ASSERT_EQ(db().saveAs(dir / "document_symbols.dxf"), cadhost::DbStatus::Ok);
    std::ofstream counts(dir / "document_symbols.counts");
    for (const auto& [kind, n] : kinds)
        counts << "Model " << kind << ' ' << n << '\n';
}

} // namespace
