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
