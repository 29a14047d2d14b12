#include "PreviewDrawn.h"

#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgEntity.h"
#include "CKgLayerRecord.h"
#include "CKgShape.h"
#include "CKgText.h"

#include <codecvt>
#include <locale>

namespace
{

std::vector<CKgEntity*> OfClass(const CKgDatabase& database, CKgEnum::Entity kind)
{
    std::vector<CKgEntity*> some(database.GetEntityCountByClass(kind));
    some.resize(database.GetEntityPointerByClass(kind, some.data(), static_cast<int>(some.size())));
    return some;
}

std::string Narrow(const std::wstring& text)
{
    std::wstring_convert<std::codecvt_utf8<wchar_t>> convert;
    return convert.to_bytes(text);
}

} // namespace

PreviewDrawn PreviewDrawn::Of(const CKgDatabase& database)
{
    PreviewDrawn drawn;
    drawn.entities = database.GetEntityCount();
    auto note = [&drawn](const CKgEntity& e) {
        if (const CKgLayerRecord* layer = e.Layer())
            ++drawn.layers[static_cast<const wchar_t*>(layer->Name())];
        CKmExtents3d box;
        if (e.GetGeomExtents(box) == CKgEnum::eOk && box.MinPoint().x <= box.MaxPoint().x)
            drawn.extents.AddExtents(box);
    };
    for (CKgEnum::Entity kind :
         {CKgEnum::kPoint, CKgEnum::kLine, CKgEnum::kCircle, CKgEnum::kArc, CKgEnum::kPolygon, CKgEnum::kPolyline})
    {
        for (const CKgEntity* e : OfClass(database, kind))
            note(*e);
    }
    // Texts: single-line bitmap texts and the drawing's font texts.
    for (const CKgEntity* e : OfClass(database, CKgEnum::kText))
    {
        const auto* text = static_cast<const CKgText*>(e);
        drawn.texts.emplace_back(text->Text());
        note(*e);
        drawn.extents.AddPoint(text->TextPosition());
    }
    for (const CKgEntity* e : OfClass(database, CKgEnum::kShape))
    {
        const auto* text = static_cast<const CKgShape*>(e);
        drawn.texts.emplace_back(text->Text() ? text->Text() : L"");
        note(*e);
    }
    const std::vector<CKgEntity*> references = OfClass(database, CKgEnum::kReference);
    drawn.references = static_cast<int>(references.size());
    for (const CKgEntity* e : references)
        note(*e);
    std::vector<CKgDimension*> dims(database.GetDimensionCountByAll());
    dims.resize(database.GetDimensionPointerByAll(dims.data(), static_cast<int>(dims.size())));
    for (const CKgDimension* d : dims)
    {
        drawn.dimTexts.emplace_back(d->DimText() ? d->DimText() : L"");
        note(*d);
    }
    return drawn;
}

bool PreviewDrawn::HasText(const std::wstring& text) const
{
    for (const std::wstring& t : texts)
    {
        if (t == text)
            return true;
    }
    return false;
}

bool PreviewDrawn::AnyTextHolds(const std::wstring& part) const
{
    for (const std::vector<std::wstring>* list : {&texts, &dimTexts})
    {
        for (const std::wstring& t : *list)
        {
            if (t.find(part) != std::wstring::npos)
                return true;
        }
    }
    return false;
}

std::string PreviewDrawn::Describe() const
{
    std::wstring all = L"texts:";
    for (const std::wstring& t : texts)
        all += L" [" + t + L"]";
    all += L"\ndimension texts:";
    for (const std::wstring& t : dimTexts)
        all += L" [" + t + L"]";
    all += L"\nlayers:";
    for (const auto& [name, count] : layers)
        all += L" " + name + L"(" + std::to_wstring(count) + L")";
    return Narrow(all);
}
