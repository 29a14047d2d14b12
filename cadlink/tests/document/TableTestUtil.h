#pragma once
// Fixture of the table and note tests: a fresh host drawing with a set-up
// document whose settings the tables copy, and readers of what was drawn.
#include "CKdDocument.h"
#include "CKdDrawDetailTableSteel.h"
#include "DrawTestUtil.h"

#include "Geometry.h"

#include <vector>

namespace tabletest {

class TableDocument : public CKdDocument
{
public:
    using CKdDocument::DrawNote;
    using CKdDocument::DrawNoteExtend;
    using CKdDocument::InitDocumentCondition;
};

// A single-line or multi-line text as drawn: its string (contents for
// multi-line text), the point it was placed at and its box.
struct DrawnText
{
    CString text;
    cadhost::Point3 at;
    cadhost::Extents3 box;
    double height = 0.0;
    bool mtext = false;
    cadhost::ObjectId layer;
};

// A schedule row.
CKdDrawDetailTableSteel bar(int code, char letter, int grade, int diameter, double length, int count);

struct DrawnLine
{
    cadhost::Point3 a;
    cadhost::Point3 b;
    cadhost::ObjectId layer;
};

class TableTest : public drawtest::DrawTest
{
protected:
    void SetUp() override;

    // The texts among the ids, or of all model space, in creation order.
    static std::vector<DrawnText> texts(const CKdObjectIdArray& ids);
    static std::vector<DrawnText> texts();
    // The one text of that string; fails the test when there is not exactly one.
    static DrawnText text(const std::vector<DrawnText>& all, const CString& string);
    static int countText(const std::vector<DrawnText>& all, const CString& string);
    // Lines among the ids; each closed polyline counts as its edges.
    static std::vector<DrawnLine> lines(const CKdObjectIdArray& ids);
    static cadhost::ObjectId layerId(CKdEnum::Layer layer);
    // Every text box lies inside the frame box (a small margin allowed).
    static void expectTextsInside(const std::vector<DrawnText>& all, double left, double top, double right,
                                  double bottom);

    TableDocument m_doc;
};

} // namespace tabletest
