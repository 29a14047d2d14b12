#include "PageRoom.h"

#include "DrawingScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

namespace drawcheck
{

namespace
{

// Below this an entity touches a line without crossing it.
constexpr double kTolerance = 1e-3;
// Table lines this close belong to one table.
constexpr double kTableJoin = 0.5;

std::string fmt(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string where(Point p)
{
    return "(" + fmt(p.x) + ", " + fmt(p.y) + ")";
}

// "... on layer KW-钢筋 of block _Arrow" → "KW-钢筋".
std::string layerOf(const std::string& entity)
{
    const std::string on = " on layer ";
    const size_t at = entity.find(on);
    if (at == std::string::npos)
        return {};
    const size_t from = at + on.size();
    const size_t to = entity.find(" of block ", from);
    return entity.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

struct Box
{
    Point min, max;
    bool meets(const Box& o, double gap) const
    {
        return min.x <= o.max.x + gap && o.min.x <= max.x + gap && min.y <= o.max.y + gap && o.min.y <= max.y + gap;
    }
    void add(const Box& o)
    {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y)};
    }
};

// The boxes of the tables: table-layer entities joined where they touch.
std::vector<Box> tableBoxes(const Scene& scene)
{
    std::vector<Box> boxes;
    for (const DrawnEntity& e : scene.entities)
        if (layerOf(e.entity) == "KW-表格")
            boxes.push_back({e.min, e.max});
    for (bool joined = true; joined;)
    {
        joined = false;
        for (size_t i = 0; i < boxes.size() && !joined; ++i)
            for (size_t k = i + 1; k < boxes.size() && !joined; ++k)
                if (boxes[i].meets(boxes[k], kTableJoin))
                {
                    boxes[i].add(boxes[k]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(k));
                    joined = true;
                }
    }
    return boxes;
}

bool isBarShapeLayer(const std::string& layer)
{
    return layer == "KW-钢筋" || layer == "KW-预筋" || layer == "KW-标注";
}

std::string shownText(const Scene& scene, const std::string& entity)
{
    for (const TextBox& t : scene.texts)
        if (t.entity == entity)
            return " \"" + t.text + "\"";
    return {};
}

} // namespace

std::vector<std::string> IntoTitleStrips(const Scene& scene, const PageArea& area)
{
    std::vector<std::string> out;
    for (const DrawnEntity& e : scene.entities)
    {
        const Point middle{(e.min.x + e.max.x) / 2.0, (e.min.y + e.max.y) / 2.0};
        const int page = PageOf(scene, area, middle);
        if (page < 0)
            break;
        const double foot = scene.pages[page].y + area.bottom;
        if (e.min.y < foot - kTolerance)
            out.push_back(e.entity + shownText(scene, e.entity) + " down to y " + fmt(e.min.y) + ", " +
                          fmt(foot - e.min.y) + " into the title strip of page " + std::to_string(page + 1));
    }
    return out;
}

std::vector<std::string> IntoSchedules(const Scene& scene, const PageArea& area)
{
    std::vector<std::string> out;
    const std::vector<Box> tables = tableBoxes(scene);
    for (const DrawnEntity& e : scene.entities)
    {
        if (!isBarShapeLayer(layerOf(e.entity)))
            continue;
        const Box box{e.min, e.max};
        for (const Box& table : tables)
        {
            if (!box.meets(table, -kTolerance))
                continue;
            const Point middle{(table.min.x + table.max.x) / 2.0, (table.min.y + table.max.y) / 2.0};
            out.push_back(e.entity + shownText(scene, e.entity) + " meets the table " + where(table.min) + "-" +
                          where(table.max) + " of page " + std::to_string(PageOf(scene, area, middle) + 1));
        }
    }
    return out;
}

::testing::AssertionResult KeepsTitleStripsAndSchedulesClear(const cadhost::Database& db)
{
    const Scene scene = CollectScene(db);
    if (scene.pages.empty())
        return ::testing::AssertionFailure() << "no page: the drawing has no title block";
    const std::vector<std::string> strips = IntoTitleStrips(scene);
    const std::vector<std::string> tables = IntoSchedules(scene);
    if (strips.empty() && tables.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << strips.size() << " entities in a title strip, " << tables.size() << " bar-shape entities on a table:";
    for (const auto* list : {&strips, &tables})
        for (const std::string& line : *list)
            failure << "\n  " << line;
    return failure;
}

} // namespace drawcheck
