#pragma once
// What the document case table needs of the drawing behind a document, for
// either build: a fresh drawing bound to the document and the records of its
// tables. DocumentBackEndGl.cpp serves the preview build (an OpenGL drawing
// database with the installed font), DocumentBackEndCad.cpp the CAD build
// (the host's working drawing).
#include "CKdDocument.h"
#include "CKdDrawRegularTable.h"

#include <memory>

namespace documenttest {

class TestDocument : public CKdDocument
{
public:
    using CKdDocument::CKdDocument;
    using CKdDocument::DrawBreakLine;
    using CKdDocument::DrawCircleText;
    using CKdDocument::DrawColumnBreak;
    using CKdDocument::DrawEmptyArrow;
    using CKdDocument::DrawMultLeader;
    using CKdDocument::DrawSectionSymbol;
    using CKdDocument::DrawTitleExtend;
    using CKdDocument::DrawTransSlope;
    using CKdDocument::DrawHeight;
    using CKdDocument::DrawLeader;
    using CKdDocument::DrawNote;
    using CKdDocument::DrawSteelCode;
    using CKdDocument::DrawTitle;
    using CKdDocument::DrawTriangleSlope;
    using CKdDocument::GetBreakLine;
    using CKdDocument::GetDimstyleNameByScale;
    using CKdDocument::GetSteelGradeString;
    using CKdDocument::InitDocumentCondition;
    using CKdDocument::LoadFrame;
    using CKdDocument::SetCurDimstyle;
    using CKdDocument::SetCurLayer;
};

class Drawing
{
public:
    // A fresh, empty drawing.
    Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing();

    // Binds the document to this drawing (the CAD build draws into the
    // host's one drawing anyway).
    void Bind(CKdDocument& doc);
    // Name and line-type name of a layer record; "" for an unknown id.
    CString LayerName(const CKdObjectId& id) const;
    CString LayerLinetype(const CKdObjectId& id) const;
    CKdObjectId CurrentLayer() const;
    // Measurement factor of the dimension style of that name; -1 when none.
    double DimStyleFactor(const CString& name) const;
    int DimStyleCount() const;
    // Entities of model space.
    int EntityCount() const;
    // A layer of that name made outside the document.
    void AddLayer(const CString& name);
    // The id the preview gives every text style; null in the CAD build.
    CKdObjectId LastFont() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace documenttest
