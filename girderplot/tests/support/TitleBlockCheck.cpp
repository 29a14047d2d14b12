#include "TitleBlockCheck.h"
#include "DrawingScene.h"

#include "BlockReference.h"
#include "Database.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <cstdio>

namespace drawcheck
{
namespace
{

using cadhost::Database;
using cadhost::Entity;
using cadhost::ObjectId;

// The title block's strip from the page's insertion point.
constexpr double kStripLeft = 25.0;
constexpr double kStripRight = 410.0;
constexpr double kStripBottom = 10.0;
// Descent below the baseline that the viewers' fonts draw, a fraction of the height.
constexpr double kDescent = 0.25;
// Below this a box stands on a line without crossing it.
constexpr double kTolerance = 1e-6;

std::string fmt(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

template <class Record>
std::string nameOf(const Database& db, ObjectId id)
{
    const auto* record = db.open<Record>(id, true);
    return record ? record->name().ToUtf8() : std::string();
}

} // namespace

std::vector<Finding> CheckTitleBlocks(const cadhost::Database& db, const PageArea& area)
{
    std::vector<cadhost::Point3> pages;
    const std::vector<ObjectId> ids = db.entityIds(db.modelSpaceId());
    for (ObjectId id : ids)
        if (const auto* ref = dynamic_cast<const cadhost::BlockReference*>(db.open<Entity>(id)))
            if (nameOf<cadhost::BlockRecord>(db, ref->blockId()) == "TK")
                pages.push_back(ref->position());
    std::vector<Finding> out;
    for (ObjectId id : ids)
    {
        const Entity* e = db.open<Entity>(id);
        double height = 0.0;
        std::string style, text;
        if (const auto* t = dynamic_cast<const cadhost::TextEntity*>(e))
        {
            height = t->height();
            style = nameOf<cadhost::TextStyleRecord>(db, t->textStyleId());
            text = t->textString().ToUtf8();
        }
        else if (const auto* m = dynamic_cast<const cadhost::MTextEntity*>(e))
        {
            height = m->textHeight();
            style = nameOf<cadhost::TextStyleRecord>(db, m->textStyleId());
            text = m->contents().ToUtf8();
        }
        else
        {
            continue;
        }
        const std::string layer = nameOf<cadhost::LayerRecord>(db, e->layerId());
        if (style != "KW-标题" && layer != "KW-附注")
            continue;
        const cadhost::Extents3 box = e->geomExtents(db);
        if (!box.isValid())
            continue;
        const double low = box.minPoint().y - kDescent * height;
        for (size_t page = 0; page < pages.size(); ++page)
        {
            const cadhost::Point3& p = pages[page];
            const double foot = p.y + area.bottom;
            if (box.maxPoint().x < p.x + kStripLeft || box.minPoint().x > p.x + kStripRight ||
                box.maxPoint().y < p.y + kStripBottom || box.minPoint().y > p.y + area.bottom + area.height)
                continue;
            if (low < foot - kTolerance)
                out.push_back({FindingKind::TextInTitleBlock,
                               std::string(e->dxfType()) + " on layer " + layer + " \"" + text +
                                   "\" reaches down to y " + fmt(low) + " with its descent, " + fmt(foot - low) +
                                   " into the title block of page " + std::to_string(page + 1)});
        }
    }
    return out;
}

bool CheckTitleBlocks(const std::filesystem::path& path, std::vector<Finding>& findings, std::string& error,
                      const PageArea& area)
{
    cadhost::Database db;
    if (!ReadDxfFile(path, db, error))
        return false;
    findings = CheckTitleBlocks(db, area);
    return true;
}

} // namespace drawcheck
