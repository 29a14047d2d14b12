// Drawing titles (title, title lines, side text) and the cell texts of drawn
// tables.
#include "CKdDocument.h"
#include "KdDocumentGeometry.h"

#include "CKmExtents3d.h"
#include "CKmStringOperator.h"
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
#include "CKgDatabase.h"
#endif

#include <algorithm>

KDDOCUMENT_BEGIN_NAMESPACE

namespace {

using KdDocumentGeometry::ExtentsOf;

// "1:100", "1:12.5".
CString ScaleText(double scale)
{
    CString text;
    text.Format(L"1:%s", CKmStringOperator::GetRealString(scale, -7));
    return text;
}

// The heavy upper title line: the thick-line layer (the preview has none and
// uses the frame layer).
constexpr int kTitleLineLayer = KdDocumentBuild::kGlCanvas ? 0 : 19;

void AppendIfMade(CKdObjectIdArray& list, const CKdObjectId& id)
{
    if (id.IsExit())
        list.Add(id);
}

// Makes the layer of that id current in the document's drawing.
void SelectLayer(const CKdDocument& doc, const CKdObjectId& layer)
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    if (doc.Database())
        doc.Database()->SetCurLayerId(layer);
#else
    doc.SetCurrentLayer(layer);
#endif
}

} // namespace

// Extents of a text made at pt; a text without strokes (a font lacking its
// glyphs) measures as the point itself.
CKmExtents3d TextExtentsOrPoint(const CKdDraw& draw, const CKdObjectId& id, const CKmPoint3d& pt)
{
    CKmExtents3d e = ExtentsOf(draw, id);
    if (e.ExtentsNull())
        e = CKmExtents3d(pt, pt);
    return e;
}

// Shared by DrawTitle and DrawTitleExtend: the title text, an optional second
// line under the title lines, the two title lines and the side text.
static int DrawTitleGroup(const CKdDocument& doc, const CKdParamTitle& cfg, const CKdObjectId& layerText,
                          const CKdObjectId& layerThick, const CKdObjectId& layerAssist, const CKdObjectId& style,
                          const CKmPoint3d& pt, const CString& title, const CString* second, const CString& side,
                          CKdObjectIdArray* ids, CKmExtents3d* box)
{
    CKdObjectIdArray list;
    SelectLayer(doc, layerText);
    CKdObjectId titleId;
    doc.CreateEntText(title, pt, cfg.m_dTitleHeight, cfg.m_dTitleWidthFactor, 0.0, style,
                      CKdEnum::AlignMiddleCenter, &titleId);
    AppendIfMade(list, titleId);
    const CKmExtents3d e = TextExtentsOrPoint(doc, titleId, pt);
    double left = e.MinPoint().x;
    double right = e.MaxPoint().x;
    CKmPoint3d anchor(e.MaxPoint().x, (e.MinPoint().y + e.MaxPoint().y) / 2.0, pt.z);

    if (second && !second->IsEmpty())
    {
        // Under the lower title line, "线文距离" between that line and its top.
        const CKmPoint3d at((e.MinPoint().x + e.MaxPoint().x) / 2.0,
                            e.MinPoint().y - 2.0 * cfg.m_dLineToText - cfg.m_dLineSpace - cfg.m_dScaleHeight / 2.0,
                            pt.z);
        CKdObjectId secondId;
        doc.CreateEntText(*second, at, cfg.m_dScaleHeight, cfg.m_dScaleWidthFactor, 0.0, style,
                          CKdEnum::AlignMiddleCenter, &secondId);
        AppendIfMade(list, secondId);
        const CKmExtents3d f = ExtentsOf(doc, secondId);
        if (!f.ExtentsNull())
        {
            left = std::min(left, f.MinPoint().x);
            right = std::max(right, f.MaxPoint().x);
        }
    }

    if (cfg.m_nTitleLine != 0)
    {
        const double y1 = e.MinPoint().y - cfg.m_dLineToText;
        const double x0 = left - cfg.m_dLineOver;
        const double x1 = right + cfg.m_dLineOver;
        CKdObjectId upper;
        SelectLayer(doc, layerThick);
        doc.CreateEntLine(CKmPoint3d(x0, y1, pt.z), CKmPoint3d(x1, y1, pt.z), &upper);
        const double y2 = y1 - cfg.m_dLineSpace;
        CKdObjectId lower;
        SelectLayer(doc, layerAssist);
        doc.CreateEntLine(CKmPoint3d(x0, y2, pt.z), CKmPoint3d(x1, y2, pt.z), &lower);
        anchor.x = std::max(anchor.x, x1);
        anchor.y = y2 + cfg.m_dLineSpace / 2.0;
        AppendIfMade(list, upper);
        AppendIfMade(list, lower);
    }

    if (!side.IsEmpty())
    {
        anchor.x += cfg.m_dScaleOffset;
        SelectLayer(doc, layerText);
        CKdObjectId sideId;
        doc.CreateEntText(side, anchor, cfg.m_dScaleHeight, cfg.m_dScaleWidthFactor, 0.0, style,
                          CKdEnum::AlignMiddleLeft, &sideId);
        AppendIfMade(list, sideId);
    }

    if (ids)
        ids->Append(list);
    if (box && list.GetSize() > 0)
        doc.GetEntityGeomExtents(list, *box);
    return 1;
}

int CKdDocument::DrawTitle(const CKmPoint3d& pt, const CString& title, const CString& side, CKdObjectIdArray* ids,
                           CKmExtents3d* box) const
{
    return DrawTitleGroup(*this, m_objParamDocument.m_Title, m_objLayerId[CKdEnum::LayerText],
                          m_objLayerId[kTitleLineLayer], m_objLayerId[CKdEnum::LayerAssist],
                          m_objTextstyleId[CKdEnum::TextstyleTitle], pt, title, nullptr, side, ids, box);
}

int CKdDocument::DrawTitle(const CKmPoint3d& pt, const CString& title, double scale, CKdObjectIdArray* ids,
                           CKmExtents3d* box) const
{
    return DrawTitle(pt, title, ScaleText(scale), ids, box);
}

int CKdDocument::DrawTitleExtend(const CKmPoint3d& pt, const CString& title, const CString& second,
                                 const CString& side, CKdObjectIdArray* ids, CKmExtents3d* box) const
{
    return DrawTitleGroup(*this, m_objParamDocument.m_Title, m_objLayerId[CKdEnum::LayerText],
                          m_objLayerId[kTitleLineLayer], m_objLayerId[CKdEnum::LayerAssist],
                          m_objTextstyleId[CKdEnum::TextstyleTitle], pt, title, &second, side, ids, box);
}

int CKdDocument::DrawTitleExtend(const CKmPoint3d& pt, const CString& title, const CString& second, double scale,
                                 CKdObjectIdArray* ids, CKmExtents3d* box) const
{
    return DrawTitleExtend(pt, title, second, scale > 0.0 ? ScaleText(scale) : CString(), ids, box);
}

int CKdDocument::DrawTableText(const CString& text, const CKmPoint3d& pt, int header, int multiLine,
                               CKdObjectId* out) const
{
    const CKdParamTableBase& cfg = m_objParamDocument.m_TableBase;
    const double height = header ? cfg.m_dHeaderHeight : cfg.m_dTextHeight;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleBody];
    if (multiLine)
    {
        if constexpr (KdDocumentBuild::kGlCanvas)
            return 0;
        return CreateEntMText(text, pt, height, cfg.m_dWidthFactor, 0.0, style, CKdEnum::AlignMiddleCenter, out);
    }
    return CreateEntText(text, pt, height, cfg.m_dWidthFactor, 0.0, style, CKdEnum::AlignMiddleCenter, out);
}

int CKdDocument::DrawTableText(const CString& text, const CKmPoint3d& pt, int header, int multiLine,
                               CKdObjectIdArray* ids) const
{
    const auto drawWhole = [&]() {
        CKdObjectId id;
        if (!DrawTableText(text, pt, header, multiLine, &id) || id.IsNull())
            return 0;
        if (ids)
            ids->Add(id);
        return 1;
    };
    if (multiLine || m_objParamDocument.m_Steel.m_nSymbolAlone == 0 || KdDocumentBuild::kGlCanvas)
        return drawWhole();
    CString symbol = GetSteelGradeString(CKdEnum::SteelHRB335);
    if (symbol.IsEmpty() || text.Find(symbol) < 0)
        symbol = GetSteelGradeString(CKdEnum::SteelR235);
    if (symbol.IsEmpty() || text.Find(symbol) < 0)
        return drawWhole();

    // The symbol starts where the whole text starts, the rest ends where it ends.
    CKdObjectId head;
    CKdObjectId rest;
    if (!DrawTableText(text, pt, header, 0, &head) || head.IsNull())
        return 0;
    if (!DrawTableText(text, pt, header, 0, &rest) || rest.IsNull())
    {
        // The first text still holds the whole string: keep it rather than leave it unlisted.
        if (ids)
            ids->Add(head);
        return 1;
    }
    const CKmExtents3d whole = ExtentsOf(*this, head);
    EditTextString(head, symbol);
    EditTextString(rest, text.Mid(symbol.GetLength()));
    const CKmExtents3d a = ExtentsOf(*this, head);
    const CKmExtents3d b = ExtentsOf(*this, rest);
    EditEntMove(head, CKmVector3d(whole.MinPoint().x - a.MinPoint().x, 0.0, 0.0));
    EditEntMove(rest, CKmVector3d(whole.MaxPoint().x - b.MaxPoint().x, 0.0, 0.0));
    if (ids)
    {
        ids->Add(head);
        ids->Add(rest);
    }
    return 1;
}

KDDOCUMENT_END_NAMESPACE
