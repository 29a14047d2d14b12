#include "DimensionStrokes.h"

#include "CKdEntity.h"

#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "SymbolRecords.h"

#include <CString.h>

#include <cmath>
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
                                                         double y0, double x1, double y1, double margin)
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
    for (Text& t : texts)
        t.box = cadhost::Extents3({t.box.minPoint().x - margin, t.box.minPoint().y - margin, 0.0},
                                  {t.box.maxPoint().x + margin, t.box.maxPoint().y + margin, 0.0});
    return Crossings(texts, lines, "line");
}

std::vector<std::string> VerticalDimensionTextsAwayFromTheirParts(const cadhost::Database& db,
                                                                  const wchar_t* leaderLayer, double x0, double y0,
                                                                  double x1, double y1)
{
    struct Part
    {
        Text text;
        double line, mid, end;
    };
    std::vector<Part> parts;
    std::vector<CKdEntity::Segment> leaders;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId()))
    {
        const auto* e = db.open<cadhost::Entity>(id);
        if (e == nullptr || e->isErased())
            continue;
        if (const auto* dim = db.open<cadhost::Dimension>(id))
        {
            std::vector<Text> one;
            AddTextInWindow(db, id, *dim, {x0, y0, x1, y1}, one);
            cadhost::Point3 a, b, d;
            if (one.empty() || !CKdEntity::GetAlignDimPoint(id, &a, &b, &d, nullptr) || std::fabs(a.x - b.x) > 1e-9 ||
                std::fabs(a.y - b.y) < 1e-9)
                continue;
            parts.push_back({one.front(), d.x, (a.y + b.y) / 2.0, a.y});
            continue;
        }
        const auto* record = db.open<cadhost::LayerRecord>(e->layerId());
        if (record == nullptr || record->name() != leaderLayer)
            continue;
        if (const auto* line = db.open<cadhost::LineEntity>(id))
        {
            leaders.push_back({line->startPoint(), line->endPoint()});
            leaders.push_back({line->endPoint(), line->startPoint()});
        }
    }
    const auto onBoundary = [](const cadhost::Point3& p, const cadhost::Extents3& box)
    {
        constexpr double tol = 1e-3;
        const bool inX = p.x > box.minPoint().x - tol && p.x < box.maxPoint().x + tol;
        const bool inY = p.y > box.minPoint().y - tol && p.y < box.maxPoint().y + tol;
        return inX && inY &&
               (std::fabs(p.x - box.minPoint().x) < tol || std::fabs(p.x - box.maxPoint().x) < tol ||
                std::fabs(p.y - box.minPoint().y) < tol || std::fabs(p.y - box.maxPoint().y) < tol);
    };
    std::vector<std::string> found;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const Part& p = parts[i];
        const cadhost::Extents3& box = p.text.box;
        const double nearX = std::fabs(box.minPoint().x - p.line) < std::fabs(box.maxPoint().x - p.line)
                                 ? box.minPoint().x
                                 : box.maxPoint().x;
        // An end part's text may stand just past the chain's end, next to the line.
        const double l = box.maxPoint().y - box.minPoint().y;
        bool first = true, last = true;
        for (const Part& q : parts)
            if (std::fabs(q.line - p.line) < 1e-9 && std::fabs(q.mid - p.mid) > 1e-9)
                (q.mid < p.mid ? first : last) = false;
        const double half = std::fabs(p.mid - p.end);
        const bool pastEnd = std::fabs(nearX - p.line) < 1.0 &&
                             ((first && box.maxPoint().y <= p.mid - half + 1e-6 && box.minPoint().y > p.mid - half - l - 1.5) ||
                              (last && box.minPoint().y >= p.mid + half - 1e-6 && box.maxPoint().y < p.mid + half + l + 1.5));
        bool beside = box.minPoint().y < p.mid && p.mid < box.maxPoint().y;
        const CKdEntity::Segment run{{p.line, p.mid, 0.0}, {nearX, p.mid, 0.0}};
        for (size_t j = 0; j < parts.size() && beside; ++j)
            beside = j == i || !CKdEntity::SegmentCrossesBox(run, parts[j].text.box);
        bool led = false;
        for (const CKdEntity::Segment& s : leaders)
            led = led || (std::fabs(s.a.x - p.line) < 1e-6 && std::fabs(s.a.y - p.mid) < 1e-6 && onBoundary(s.b, box));
        if (beside || led || pastEnd)
            continue;
        char where[120];
        std::snprintf(where, sizeof where, "\" at (%.2f, %.2f) names no part: its part's middle is (%.2f, %.2f)",
                      (box.minPoint().x + box.maxPoint().x) / 2.0, (box.minPoint().y + box.maxPoint().y) / 2.0, p.line,
                      p.mid);
        found.push_back("\"" + p.text.shown + where);
    }
    // Two texts in one column with too little between them read as one.
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
        {
            const cadhost::Extents3& a = parts[i].text.box;
            const cadhost::Extents3& b = parts[j].text.box;
            const bool column = a.minPoint().x < b.maxPoint().x && b.minPoint().x < a.maxPoint().x;
            const double between = std::max(b.minPoint().y - a.maxPoint().y, a.minPoint().y - b.maxPoint().y);
            if (column && between < 0.5)
                found.push_back("\"" + parts[i].text.shown + "\" and \"" + parts[j].text.shown +
                                "\" stand end to end");
        }
    return found;
}

} // namespace plottest
