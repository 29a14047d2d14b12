#include "DimensionStrokes.h"

#include "CKdEntity.h"

#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "SymbolRecords.h"

#include <CString.h>

#include <cstdio>

namespace plottest
{

std::vector<std::string> DimensionStrokesThroughTexts(const cadhost::Database& db, double x0, double y0, double x1,
                                                      double y1)
{
    struct Text
    {
        std::string shown;
        cadhost::Extents3 box;
    };
    std::vector<CKdEntity::Segment> strokes;
    std::vector<Text> texts;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId()))
    {
        const auto* dim = db.open<cadhost::Dimension>(id);
        if (dim == nullptr || dim->isErased())
            continue;
        CKdEntity::GetDimStrokes(id, strokes);
        cadhost::Extents3 box;
        if (!CKdEntity::GetDimTextBox(id, box))
            continue;
        const double cx = (box.minPoint().x + box.maxPoint().x) / 2.0;
        const double cy = (box.minPoint().y + box.maxPoint().y) / 2.0;
        if (cx >= x0 && cx <= x1 && cy >= y0 && cy <= y1)
            texts.push_back({dim->shownText(db).ToUtf8(), box});
    }
    std::vector<std::string> found;
    for (const Text& t : texts)
        for (const CKdEntity::Segment& s : strokes)
        {
            if (!CKdEntity::SegmentCrossesBox(s, t.box))
                continue;
            char where[160];
            std::snprintf(where, sizeof where, "a stroke at (%.2f, %.2f)-(%.2f, %.2f) runs through \"", s.a.x, s.a.y,
                          s.b.x, s.b.y);
            found.push_back(where + t.shown + "\"");
            break;
        }
    return found;
}

std::vector<std::string> LayerLinesThroughDimensionTexts(const cadhost::Database& db, const wchar_t* layer, double x0,
                                                         double y0, double x1, double y1)
{
    std::vector<CKdEntity::Segment> lines;
    std::vector<std::pair<std::string, cadhost::Extents3>> texts;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId()))
    {
        const auto* e = db.open<cadhost::Entity>(id);
        if (e == nullptr || e->isErased())
            continue;
        if (const auto* dim = db.open<cadhost::Dimension>(id))
        {
            cadhost::Extents3 box;
            if (!CKdEntity::GetDimTextBox(id, box))
                continue;
            const double cx = (box.minPoint().x + box.maxPoint().x) / 2.0;
            const double cy = (box.minPoint().y + box.maxPoint().y) / 2.0;
            if (cx >= x0 && cx <= x1 && cy >= y0 && cy <= y1)
                texts.emplace_back(dim->shownText(db).ToUtf8(), box);
            continue;
        }
        const auto* record = db.open<cadhost::LayerRecord>(e->layerId());
        if (record == nullptr || record->name() != layer)
            continue;
        if (const auto* line = db.open<cadhost::LineEntity>(id))
            lines.push_back({line->startPoint(), line->endPoint()});
        else if (const auto* pl = db.open<cadhost::PolylineEntity>(id))
            for (int i = 0; i + 1 < pl->numVerts(); ++i)
                lines.push_back({pl->pointAt(i), pl->pointAt(i + 1)});
    }
    std::vector<std::string> found;
    for (const auto& [shown, box] : texts)
        for (const CKdEntity::Segment& s : lines)
        {
            if (!CKdEntity::SegmentCrossesBox(s, box))
                continue;
            char where[160];
            std::snprintf(where, sizeof where, "a line at (%.2f, %.2f)-(%.2f, %.2f) runs through \"", s.a.x, s.a.y,
                          s.b.x, s.b.y);
            found.push_back(where + shown + "\"");
            break;
        }
    return found;
}

} // namespace plottest
