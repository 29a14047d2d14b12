#include "DrawTestUtil.h"

#include "CKdParamDimen.h"

#include "DimStyle.h"
#include "Entity.h"

#include <cstdlib>

namespace drawtest {

void DrawTest::SetUp()
{
    cadhost::host().newDrawing();
    cadhost::host().editor().pendingInput().clear();
    m_transcriptStart = cadhost::host().editor().transcript().GetLength();
}

void DrawTest::TearDown()
{
    // A chart left open by a failing test must not leak into the next one.
    CKdTable::EndChartArrange(1.0, cadhost::Point3{}, cadhost::Point3{});
    cadhost::host().editor().pendingInput().clear();
}

int DrawTest::count(cadhost::ObjectType type)
{
    return count(type, db().modelSpaceId());
}

int DrawTest::count(cadhost::ObjectType type, cadhost::ObjectId block)
{
    int n = 0;
    for (cadhost::ObjectId id : db().entityIds(block))
        n += db().object(id)->type() == type ? 1 : 0;
    return n;
}

CString DrawTest::printed() const
{
    return cadhost::host().editor().transcript().Mid(m_transcriptStart);
}

CKdObjectId DrawTest::MakeDimStyle(int decimals, bool suppressZeros, double textHeight)
{
    CKdObjectId textStyle;
    CKdDraw::CreateNewTextStyle(L"DIMTEXT", 0, textHeight, 1.0, &textStyle);
    CKdParamDimen config;
    CKdObjectId style;
    CKdDraw::CreateNewDimStyle(L"TEST", 1.0, textStyle, L"", decimals, &style, textHeight, 1, &config);
    if (!suppressZeros)
        db().open<cadhost::DimStyleRecord>(style.ConvertTo())->vars().set(cadhost::DimVar::DIMZIN, 0);
    CKdDraw::SetCurrentDimstyle(style);
    return style;
}

std::filesystem::path outputFolder()
{
    const char* env = std::getenv("BOXGIRDER_TEST_OUT");
    std::filesystem::path dir = env ? std::filesystem::path(env) : std::filesystem::temp_directory_path();
    dir /= "dxf";
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace drawtest
