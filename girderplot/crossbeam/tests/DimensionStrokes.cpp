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
namespace
{
struct Text
{
    std::string shown;
    cadhost::Extents3 box;
};

struct Window
{
    double x0, y0, x1, y1;
};

// Adds the dimension's text when its box centre lies in the window.
void AddTextInWindow(const cadhost::Database& db, cadhost::ObjectId id, const cadhost::Dimension& dim,
                     const Window& w, std::vector<Text>& texts)
{
    cadhost::Extents3 box;
    if (!CKdEntity::GetDimTextBox(id, box))
        return;
    const double cx = (box.minPoint().x + box.maxPoint().x) / 2.0;
    const double cy = (box.minPoint().y + box.maxPoint().y) / 2.0;
    if (cx >= w.x0 && cx <= w.x1 && cy >= w.y0 && cy <= w.y1)
        texts.push_back({dim.shownText(db).ToUtf8(), box});
}

// One line per text that a segment runs through: "a <what> at (..)-(..) runs through "<text>"".
std::vector<std::string> Crossings(const std::vector<Text>& texts, const std::vector<CKdEntity::Segment>& segments,
                                   const char* what)
{
    std::vector<std::string> found;
    for (const Text& t : texts)
        for (const CKdEntity::Segment& s : segments)
        {
            if (!CKdEntity::SegmentCrossesBox(s, t.box))
                continue;
            char where[160];
            std::snprintf(where, sizeof where, "a %s at (%.2f, %.2f)-(%.2f, %.2f) runs through \"", what, s.a.x,
                          s.a.y, s.b.x, s.b.y);
            found.push_back(where + t.shown + "\"");
            break;
        }
    return found;
}
} // namespace

std::vector<std::string> DimensionStrokesThroughTexts(const cadhost::Database& db, double x0, double y0, double x1,
                                                      double y1)
{
    std::vector<CKdEntity::Segment> strokes;
    std::vector<Text> texts;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId()))
    {
        const auto* dim = db.open<cadhost::Dimension>(id);
        if (dim == nullptr || dim->isErased())
            continue;
        CKdEntity::GetDimStrokes(id, strokes);
        AddTextInWindow(db, id, *dim, {x0, y0, x1, y1}, texts);
    }
    return Crossings(texts, strokes, "stroke");
}

std::vector<std::string> LayerLinesThroughDimensionTexts(const cadhost::Database& db, const wchar_t* layer, double x0,
                                                         double y0, double x1, double y1)
{
    std::vector<CKdEntity::Segment> lines;
    std::vector<Text> texts;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId()))
    {
        const auto* e = db.open<cadhost::Entity>(id);
        if (e == nullptr || e->isErased())
            continue;
        if (const auto* dim = db.open<cadhost::Dimension>(id))
        {
            AddTextInWindow(db, id, *dim, {x0, y0, x1, y1}, texts);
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
    return Crossings(texts, lines, "line");
}

} // namespace plottest
