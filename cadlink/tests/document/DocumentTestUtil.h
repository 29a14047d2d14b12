#pragma once
// A fresh host drawing per test and a document whose protected operations
// the tests can call.
#include "CKdDocument.h"
#include "DrawTestUtil.h"

namespace doctest {

class TestDocument : public CKdDocument
{
public:
    using CKdDocument::AutoCreateNewGroup;
    using CKdDocument::CreateDimstyleByScale;
    using CKdDocument::DrawBreakLine;
    using CKdDocument::DrawCircleLeader;
    using CKdDocument::DrawCircleText;
    using CKdDocument::DrawColumnBreak;
    using CKdDocument::DrawEmptyArrow;
    using CKdDocument::DrawHeight;
    using CKdDocument::DrawLeader;
    using CKdDocument::DrawMultLeader;
    using CKdDocument::DrawOrthLeader;
    using CKdDocument::DrawSectionSymbol;
    using CKdDocument::DrawTableText;
    using CKdDocument::DrawTitle;
    using CKdDocument::DrawTitleExtend;
    using CKdDocument::DrawTransSlope;
    using CKdDocument::DrawTriangleSlope;
    using CKdDocument::GetBreakLine;
    using CKdDocument::GetCurrentLayoutFramePt;
    using CKdDocument::GetDimstyleNameByScale;
    using CKdDocument::GetDocumentRandGroupName;
    using CKdDocument::GetLayoutFrameOffset;
    using CKdDocument::GetMakeGroup;
    using CKdDocument::GetMakeGroupSteel;
    using CKdDocument::GetMakeGroupTable;
    using CKdDocument::GetSteelGradeString;
    using CKdDocument::InitDocumentArrow;
    using CKdDocument::InitDocumentCondition;
    using CKdDocument::InitDocumentDimstyle;
    using CKdDocument::InitDocumentLayer;
    using CKdDocument::InitDocumentTextstyle;
    using CKdDocument::LoadFrame;
    using CKdDocument::LoadFrameExtend;
    using CKdDocument::LoadParamConfigByFile;
    using CKdDocument::SetCurDimstyle;
    using CKdDocument::SetCurLayer;
    using CKdDocument::SetCurTextStyle;
    using CKdDocument::s_ptFrameInsert;
};

// The drawing test fixture with a document, optionally set up.
class DocumentTest : public drawtest::DrawTest
{
protected:
    // Line types come from the host's support folder, where the test
    // drawing finds them.
    void SetUpDocument(int precision = 0, CKdEnum::Unit unit = CKdEnum::UnitCM);

    TestDocument m_doc;
};

} // namespace doctest
