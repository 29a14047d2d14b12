// Chain dimension drawn along offsets of an outline polyline.
#include "CKdContinueDim.h"

#include "CKdEntity.h"
#include "CKdTable.h"

#include "CKmPolyline.h"

#include "DimStyle.h"
#include "SymbolRecords.h"
#include "Database.h"

using cadhost::ObjectId;
using cadhost::Point3;

namespace {

Point3 host(const CKmPoint3d& p)
{
    return {p.x, p.y, p.z};
}

} // namespace

CKdContinueDimExtend::CKdContinueDimExtend(const CKmPolyline& outline, const std::vector<Point3>& points, int mode,
                                           double gap, double distance, const CKdContinueDimInfo* info)
    : CKdContinueDim(points, mode, gap, distance, info), m_outline(outline)
{
}

int CKdContinueDimExtend::ReadExtendStyle(cadhost::Database* db)
{
    if (!ReadStyle(db))
        return 0;
    const auto* style = db->open<cadhost::DimStyleRecord>(CKdTable::GetCurrentDimStyleId(db));
    if (!style)
        return 0;
    const cadhost::DimVars& vars = style->vars();
    m_sizes.extensionOffset = vars.get(cadhost::DimVar::DIMEXO);
    m_sizes.extensionBeyond = vars.get(cadhost::DimVar::DIMEXE);
    m_sizes.textHeight = vars.get(cadhost::DimVar::DIMTXT);
    m_sizes.textGap = vars.get(cadhost::DimVar::DIMGAP);
    m_textStyle = vars.textStyle;
    m_sizes.arrowSize = vars.get(cadhost::DimVar::DIMASZ);
    CKdTable::GetTextStyleParam(m_textStyle, nullptr, &m_dTextFactor, nullptr);
    m_arrowBlock = vars.arrowBlock.IsEmpty() ? CKdTable::GetBlockId(db, L"KW-DArrow")
                                             : CKdTable::GetBlockId(db, vars.arrowBlock);
    return 1;
}

int CKdContinueDimExtend::Create(cadhost::Database* db)
{
    if (!db || !ReadExtendStyle(db) || !RemoveDuplicatePoints())
        return 0;
    SortByStations(m_outline);
    const std::vector<double> lengths = StationSpans();
    m_bUseReplace = 0;
    MergeSpans(lengths);
    MarkJunctions();
    return Draw(db);
}

int CKdContinueDimExtend::Draw(cadhost::Database* db)
{
    drawlayout::CKdContinueDimExtendLayout layout;
    if (!layout.Build(*this, m_outline, m_dGap, m_dDistance, m_sizes, m_info))
        return 0;
    ObjectId id;
    if (CKdEntity::CreatePolylineFromCurve(db, layout.dimLine, false, &id, nullptr))
        m_ids.push_back(id);
    const double scale = m_sizes.arrowSize;
    for (const auto& mark : layout.boundaries) {
        if (CKdEntity::CreatePoint(db, host(mark.base), &id, nullptr))
            m_ids.push_back(id);
        if (CKdEntity::CreateLine(db, host(mark.lineStart), host(mark.lineEnd), &id, nullptr))
            m_ids.push_back(id);
        if (mark.dot) {
            if (CKdEntity::CreateSolidCircle(db, host(mark.foot), drawlayout::CKdContinueDimExtendLayout::kDotRadius, &id,
                                             nullptr))
                m_ids.push_back(id);
            continue;
        }
        if (m_arrowBlock.isNull())
            continue;
        for (const auto& arrow : mark.arrows)
            if (CKdEntity::CreateReference(db, m_arrowBlock, host(arrow.at), {scale, scale, scale}, arrow.rotation,
                                           &id, nullptr))
                m_ids.push_back(id);
        if (mark.tail && CKdEntity::CreateLine(db, host(mark.foot), host(mark.tailEnd), &id, nullptr))
            m_ids.push_back(id);
    }
    for (const auto& text : layout.texts)
        if (CKdEntity::CreateText(db, text.text, host(text.at), m_sizes.textHeight, m_dTextFactor, text.rotation,
                                  m_textStyle, 1, 2, &id, nullptr))
            m_ids.push_back(id);
    return 1;
}

int CKdEntity::CreateContinueDimensionExtend(Database* db, const CKmPolyline* outline,
                                             const std::vector<Point3>& points, int mode, double gap,
                                             double distance, const CKdContinueDimInfo* info,
                                             std::vector<ObjectId>* ids)
{
    if (!outline)
        return 0;
    CKdContinueDimExtend chain(*outline, points, mode, gap, distance, info);
    const int result = chain.Create(db);
    if (ids)
        chain.CopyIds(*ids);
    return result;
}
