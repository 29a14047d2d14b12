#pragma once
// The zero-block sheet tests' base: where texts stand in the host's drawing.
#include "PlotTestUtil.h"

#include "TextEntities.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace plottest
{
class ZeroBlockTextTest : public PlotTest
{
protected:
    // Erases everything drawn so far, so that the next draw stands alone;
    // with the end check on, what it erases passes the check first.
    void EraseDrawing()
    {
        if (m_checkAtEnd && !db().entityIds(db().modelSpaceId()).empty())
            ExpectEndCheck("(a drawing the test erases)");
        EraseModelSpace();
    }
    // The newest entity's handle, and erasing what was drawn after it.
    static std::uint64_t LastHandle()
    {
        std::uint64_t last = 0;
        for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
            last = std::max(last, id.handle());
        return last;
    }
    static void EraseDrawnAfter(std::uint64_t last)
    {
        for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
            if (id.handle() > last)
                db().erase(id);
    }

    // Texts (single-line: their alignment point when aligned; multi-line:
    // their location) equal to `text`, or containing it when `part`.
    static std::vector<std::pair<double, double>> TextPlaces(const CString& text, bool part = false)
    {
        std::vector<std::pair<double, double>> places;
        auto matches = [&](const CString& s) { return part ? s.Find(text) >= 0 : s == text; };
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
        {
            const auto* e = static_cast<const cadhost::TextEntity*>(t);
            if (!matches(e->textString()))
                continue;
            const bool aligned = e->horizontalMode() != 0 || e->verticalMode() != 0;
            const cadhost::Point3 p = aligned ? e->alignmentPoint() : e->position();
            places.emplace_back(p.x, p.y);
        }
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::MText))
        {
            const auto* e = static_cast<const cadhost::MTextEntity*>(t);
            if (matches(e->contents()))
                places.emplace_back(e->location().x, e->location().y);
        }
        return places;
    }
};
} // namespace plottest
