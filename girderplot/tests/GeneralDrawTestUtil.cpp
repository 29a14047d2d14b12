#include "GeneralDrawTestUtil.h"

#include "CKxProject.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "TextEntities.h"

namespace plottest {

void GeneralDrawTest::SetUp()
{
    PlotTest::SetUp();
    ASSERT_EQ(m_owner.InitDocumentCondition(), 1);
    CKxProject project;
    m_contour.GetDataFromProject(&project);
    m_contour.ContourInit();
}

void SetCells(CKxBoxGriderSection& section, CKxTransSlope& slope, int cells)
{
    section.m_iBoxCount = cells;
    if (cells < 3)
        return;
    section.m_dTopWidth = 17.0 + 4.0 * (cells - 3);
    slope.m_dCrownDist = section.m_dTopWidth / 2.0;
}

void SetCells(CKxProjectContour& contour, int cells)
{
    CKxProject project;
    SetCells(project.m_Contour.m_BoxGriderSection, project.m_General.m_TransSlope, cells);
    EXPECT_EQ(DataCheckErrors(project), std::vector<CString>()) << cells << " cells";
    SetCells(contour.m_BoxGriderSection, contour.m_TransSlope, cells);
}

int GeneralDrawTest::Count(cadhost::ObjectType type, const wchar_t* layer)
{
    return static_cast<int>(entities(type, layer).size());
}

std::vector<CString> GeneralDrawTest::Texts()
{
    std::vector<CString> texts;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
        texts.push_back(static_cast<const cadhost::TextEntity*>(t)->textString());
    return texts;
}

std::map<CString, int> GeneralDrawTest::DimensionTexts()
{
    std::map<CString, int> texts;
    for (const cadhost::DbObject* d : entities(cadhost::ObjectType::Dimension))
    {
        // A text narrowed to its span prints what it wraps; "<>" the measurement.
        CString text = static_cast<const cadhost::Dimension*>(d)->dimensionText();
        if (text.Left(3) == CString(L"{\\W") && text.Right(1) == CString(L"}") && text.Find(L';') > 0)
            text = text.Mid(text.Find(L';') + 1, text.GetLength() - text.Find(L';') - 2);
        if (text == CString(L"<>"))
            text = CString();
        ++texts[text];
    }
    return texts;
}

std::vector<std::pair<cadhost::Point3, cadhost::Point3>> GeneralDrawTest::Lines(const wchar_t* layer)
{
    std::vector<std::pair<cadhost::Point3, cadhost::Point3>> lines;
    for (const cadhost::DbObject* l : entities(cadhost::ObjectType::Line, layer)) {
        const auto* line = static_cast<const cadhost::LineEntity*>(l);
        lines.emplace_back(line->startPoint(), line->endPoint());
    }
    return lines;
}

} // namespace plottest
