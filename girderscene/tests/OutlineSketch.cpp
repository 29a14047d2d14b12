#include "OutlineSketch.h"

#include "CKxProject.h"

#include "CKgArc.h"
#include "CKgDimension.h"
#include "CKgEntity.h"
#include "CKgLayerRecord.h"
#include "CKgLine.h"
#include "CKgShape.h"
#include "CKgSketchItem.h"
#include "CKgText.h"
#include "CKmExtents3d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void OutlineSketch::SetUp()
{
    m_sketch.LinkDatabase(&m_db, false);
    CKxProject project;
    m_contour.GetDataFromProject(&project);
    m_contour.ContourInit();
}

std::vector<std::wstring> OutlineSketch::Keys() const
{
    std::vector<std::wstring> keys;
    for (int i = 0; i < m_sketch.GetSketchItemCount(); ++i)
        keys.push_back(m_sketch.GetSketchItem(i)->m_key);
    return keys;
}

CKgDimension* OutlineSketch::Item(const wchar_t* key) const
{
    for (int i = 0; i < m_sketch.GetSketchItemCount(); ++i)
        if (m_sketch.GetSketchItem(i)->m_key == key)
            return m_sketch.GetSketchItem(i)->m_dimension;
    return nullptr;
}

const CKgLinearDimension* OutlineSketch::Linear(const wchar_t* key) const
{
    return dynamic_cast<const CKgLinearDimension*>(Item(key));
}

std::vector<CKgEntity*> OutlineSketch::All(CKgEnum::Entity kind) const
{
    std::vector<CKgEntity*> some(m_db.GetEntityCountByClass(kind));
    some.resize(m_db.GetEntityPointerByClass(kind, some.data(), static_cast<int>(some.size())));
    std::reverse(some.begin(), some.end());
    return some;
}

std::vector<CKgDimension*> OutlineSketch::Dimensions() const
{
    std::vector<CKgDimension*> dims(m_db.GetDimensionCountByAll());
    dims.resize(m_db.GetDimensionPointerByAll(dims.data(), static_cast<int>(dims.size())));
    std::reverse(dims.begin(), dims.end());
    return dims;
}

std::vector<std::wstring> OutlineSketch::Texts() const
{
    std::vector<std::wstring> texts;
    for (CKgShape* s : All<CKgShape>(CKgEnum::kShape))
        texts.emplace_back(s->Text());
    for (CKgText* t : All<CKgText>(CKgEnum::kText))
        texts.emplace_back(t->Text());
    return texts;
}

std::wstring OutlineSketch::LayerOf(const CKgEntity* e)
{
    return e->Layer() ? std::wstring(e->Layer()->Name().GetString()) : std::wstring();
}

std::string OutlineSketch::Dump() const
{
    std::string out;
    char line[256];
    auto text = [](const std::wstring& w)
    {
        std::string s;
        for (wchar_t c : w)
            s += c < 128 ? static_cast<char>(c) : '?';
        return s;
    };
    for (CKgEnum::Entity kind : {CKgEnum::kPoint, CKgEnum::kLine, CKgEnum::kCircle, CKgEnum::kArc, CKgEnum::kPolygon,
                                 CKgEnum::kPolyline, CKgEnum::kText, CKgEnum::kShape})
    {
        for (CKgEntity* e : All(kind))
        {
            CKmExtents3d box;
            e->GetGeomExtents(box);
            std::snprintf(line, sizeof line, "%d %s %d (%.6f %.6f) (%.6f %.6f)", static_cast<int>(kind),
                          text(LayerOf(e)).c_str(), e->ColorIndex(), box.MinPoint().x, box.MinPoint().y,
                          box.MaxPoint().x, box.MaxPoint().y);
            out += line;
            if (kind == CKgEnum::kShape)
                out += " " + text(static_cast<CKgShape*>(e)->Text());
            if (kind == CKgEnum::kText)
                out += " " + text(static_cast<CKgText*>(e)->Text());
            out += "\n";
        }
    }
    for (CKgDimension* d : Dimensions())
    {
        CKmExtents3d box;
        d->GetGeomExtents(box);
        std::snprintf(line, sizeof line, "dim %s %d (%.6f %.6f) (%.6f %.6f) ", text(LayerOf(d)).c_str(),
                      d->ColorIndex(), box.MinPoint().x, box.MinPoint().y, box.MaxPoint().x, box.MaxPoint().y);
        out += line + text(d->DimText() ? d->DimText() : L"") + "\n";
    }
    for (const std::wstring& key : Keys())
        out += "item " + text(key) + "\n";
    return out;
}

bool OutlineSketch::HasLine(const CKmPoint3d& a, const CKmPoint3d& b, const wchar_t* layer) const
{
    auto same = [](const CKmPoint3d& p, const CKmPoint3d& q)
    { return std::fabs(p.x - q.x) < 1e-3 && std::fabs(p.y - q.y) < 1e-3; };
    for (CKgLine* l : All<CKgLine>(CKgEnum::kLine))
    {
        if (layer && LayerOf(l) != layer)
            continue;
        const CKmPoint3d s = l->StartPoint(), e = l->EndPoint();
        if ((same(s, a) && same(e, b)) || (same(s, b) && same(e, a)))
            return true;
    }
    return false;
}

double MeasuredLength(const CKgLinearDimension& d)
{
    const CKmVector3d v = d.Point2() - d.Point1();
    const CKmVector3d t = d.Direct();
    return std::fabs(v.x * t.x + v.y * t.y) / std::hypot(t.x, t.y);
}
