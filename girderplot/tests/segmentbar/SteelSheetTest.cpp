// The rebar sheet driver and HGBGJ on written projects.
#include "CKxDrawCommand.h"
#include "CKxSteelSheet.h"

#include "PlotTestUtil.h"

#include "TextEntities.h"

#include "CKmPoint3d.h"

namespace plottest {
namespace {

class SteelSheetTest : public PlotTest
{
protected:
    static std::vector<CString> Texts()
    {
        std::vector<CString> texts;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
            texts.push_back(static_cast<const cadhost::TextEntity*>(t)->textString());
        return texts;
    }
    static bool HasText(const CString& text)
    {
        for (const CString& t : Texts())
            if (t == text)
                return true;
        return false;
    }
};

TEST_F(SteelSheetTest, HgbgjDrawsTheDefaultSheet)
{
    SetCurrentProject(WriteProject("default.bxp"));
    CKxDrawCommand::DoCommand_HGBGJ();
    EXPECT_TRUE(HasText(L"E—E（36#截面）"));
    EXPECT_TRUE(HasText(L"A-A"));
    EXPECT_TRUE(HasText(L"B-B"));
    EXPECT_TRUE(HasText(L"半C-C"));
    EXPECT_TRUE(HasText(L"半D-D"));
    EXPECT_TRUE(HasText(L"本梁段钢筋明细表"));
    SaveDrawing("HGBGJ_default");
}

TEST_F(SteelSheetTest, NoMidSpanDrawsNothing)
{
    SetCurrentProject(WriteProject("nomid.bxp", [](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = 0; }));
    CKxSteelSheet sheet;
    EXPECT_FALSE(sheet.Do_HGBGJ(CKmPoint3d()));
    EXPECT_TRUE(entities(cadhost::ObjectType::Text).empty());
}

} // namespace
} // namespace plottest
