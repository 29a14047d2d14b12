#include "CKgSketchWnd.h"

#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgSketchItem.h"

#include <algorithm>
#include <cwchar>

namespace
{
bool SameText(const wchar_t* a, const wchar_t* b)
{
    return std::wcscmp(a ? a : L"", b ? b : L"") == 0;
}

bool IsNumberType(CKgEnum::ValueType type)
{
    return type == CKgEnum::ValueDouble || type == CKgEnum::ValueFloat;
}

bool IsEditableDimension(const CKgEntity* entity)
{
    return entity && entity->EntityClass() >= 900 && entity->EntityClass() <= 998;
}
} // namespace

CKgSketchWnd::CKgSketchWnd() = default;

CKgSketchWnd::~CKgSketchWnd()
{
    RemoveAllItem();
}

void CKgSketchWnd::SetAutoZoomInputRedraw(int on)
{
    if (on)
        m_flags |= 1;
}

void CKgSketchWnd::ApplyType(CKgSketchItem& item)
{
    CKgDimension* d = item.m_dimension;
    if (!d)
        return;
    switch (m_sketchType)
    {
    case CKgEnum::SketchKey:
    case CKgEnum::SketchKeyActive:
        d->SetVisible(true);
        d->Text().SetText(item.m_key.c_str());
        d->SetColorIndex(m_restoreColour);
        break;
    case CKgEnum::SketchFocusOnly:
        d->SetVisible(false);
        d->Text().SetText(L"");
        d->SetColorIndex(m_activeColour);
        break;
    case CKgEnum::SketchLinkText:
        d->SetVisible(true);
        d->Text().SetText(item.m_linkedWindow ? item.m_linkedWindow->GetWindowText().GetString() : L"");
        d->SetColorIndex(m_restoreColour);
        break;
    case CKgEnum::SketchNotify:
        d->SetVisible(false);
        break;
    case CKgEnum::SketchValue:
        d->SetVisible(true);
        d->Text().SetText(item.ValueText().GetString());
        d->SetColorIndex(m_restoreColour);
        break;
    default:
        break;
    }
}

void CKgSketchWnd::SetSketchType(CKgEnum::Sketch type)
{
    if (type == m_sketchType)
        return;
    m_sketchType = type;
    for (auto& item : m_items)
        ApplyType(*item);
    Redraw();
}

CKgEnum::ErrorStatus CKgSketchWnd::AppendEntity(CKgEntity* entity, CKgObjectId* id)
{
    if (!Database() || !Database()->GetCurBlockRecord())
        return CKgEnum::eNullArgument;
    return static_cast<CKgEnum::ErrorStatus>(Database()->GetCurBlockRecord()->AppendEntity(entity, id));
}

CKgEnum::ErrorStatus CKgSketchWnd::AppendDimension(CKgDimension* dimension, CWnd* linkedWindow, CKgObjectId* id)
{
    const CKgEnum::ErrorStatus status = AppendEntity(dimension, id);
    if (!dimension)
        return status;
    m_items.push_back(std::make_unique<CKgSketchItem>(dimension, linkedWindow));
    switch (m_sketchType)
    {
    case CKgEnum::SketchFocusOnly:
        dimension->Text().SetText(L"");
        dimension->SetVisible(false);
        dimension->SetColorIndex(m_activeColour);
        break;
    case CKgEnum::SketchLinkText:
        dimension->Text().SetText(linkedWindow ? linkedWindow->GetWindowText().GetString() : L"");
        dimension->SetColorIndex(m_restoreColour);
        break;
    case CKgEnum::SketchNotify:
        dimension->SetVisible(false);
        break;
    case CKgEnum::SketchMeasure:
        dimension->SetMeasurement(true);
        break;
    case CKgEnum::SketchValue:
        dimension->SetColorIndex(m_restoreColour);
        break;
    default:
        break;
    }
    return status;
}

CKgSketchItem* CKgSketchWnd::GetSketchItem(int index) const
{
    return index >= 0 && index < GetSketchItemCount() ? m_items[index].get() : nullptr;
}

CKgSketchItem* CKgSketchWnd::GetSketchItemByText(const wchar_t* key) const
{
    for (const auto& item : m_items)
        if (SameText(item->m_key.c_str(), key))
            return item.get();
    return nullptr;
}

CKgSketchItem* CKgSketchWnd::GetSketchItemById(const CKgObjectId& id) const
{
    for (const auto& item : m_items)
        if (item->m_dimension && item->m_dimension->ObjectId() == id)
            return item.get();
    return nullptr;
}

CKgEnum::ErrorStatus CKgSketchWnd::AttachWndToDimension(CWnd* window, CKgObjectId dimensionId)
{
    CKgSketchItem* item = GetSketchItemById(dimensionId);
    if (!item)
        return CKgEnum::eInvalid;
    item->m_linkedWindow = window;
    if (m_sketchType == CKgEnum::SketchLinkText && item->m_dimension)
        item->m_dimension->Text().SetText(window ? window->GetWindowText().GetString() : L"");
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgSketchWnd::AttachWndToDimension(CWnd* window, const wchar_t* key)
{
    CKgSketchItem* item = GetSketchItemByText(key);
    return item ? AttachWndToDimension(window, item->m_dimension->ObjectId()) : CKgEnum::eInvalid;
}

CKgEnum::ErrorStatus CKgSketchWnd::AttachValue(CKgSketchItem* item, CKgEnum::ValueType type, void* value, double scale,
                                               const CString& label)
{
    if (!item || (IsNumberType(type) && scale == 0.0))
        return CKgEnum::eInvalid;
    item->m_label = label;
    item->m_valueType = type;
    item->m_value = value;
    item->m_scale = scale;
    if (item->m_dimension)
        item->m_dimension->Text().SetText(item->ValueText().GetString());
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgSketchWnd::AttachValueToDimension(CKgEnum::ValueType type, void* value, double scale,
                                                          CKgObjectId dimensionId, const CString& label)
{
    return AttachValue(GetSketchItemById(dimensionId), type, value, scale, label);
}

CKgEnum::ErrorStatus CKgSketchWnd::AttachValueToDimension(CKgEnum::ValueType type, void* value, double scale,
                                                          const wchar_t* key, const CString& label)
{
    return AttachValue(GetSketchItemByText(key), type, value, scale, label);
}

bool CKgSketchWnd::ActiveSketchItem(const wchar_t* key)
{
    CKgSketchItem* item = GetSketchItemByText(key);
    if (!item)
        return false;
    if (item->m_dimension)
        item->m_dimension->SetColorIndex(m_activeColour);
    return true;
}

bool CKgSketchWnd::RestoreSketchItem(const wchar_t* key)
{
    CKgSketchItem* item = GetSketchItemByText(key);
    if (!item)
        return false;
    if (item->m_dimension)
        item->m_dimension->SetColorIndex(m_restoreColour);
    return true;
}

bool CKgSketchWnd::ColourLastDimension(const wchar_t* text, CKgEnum::Color colour)
{
    const CKgBlockRecord* model = Database() ? Database()->ModelSpace() : nullptr;
    for (int i = model ? model->GetEntityCount() - 1 : -1; i >= 0; --i)
    {
        CKgEntity* entity = model->EntityAt(i);
        if (IsEditableDimension(entity) && SameText(static_cast<CKgDimension*>(entity)->DimText(), text))
        {
            entity->SetColorIndex(colour);
            return true;
        }
    }
    return false;
}

bool CKgSketchWnd::ActiveDimension(const wchar_t* text)
{
    return ColourLastDimension(text, m_activeColour);
}

bool CKgSketchWnd::RestoreDimension(const wchar_t* text)
{
    return ColourLastDimension(text, m_restoreColour);
}

CKgEnum::ErrorStatus CKgSketchWnd::SetMeasurementFactor(double factor)
{
    CKgDimensionStyleTable* table = Database() ? Database()->DimStyleTable() : nullptr;
    if (!table || table->GetRecordCount() == 0)
        return CKgEnum::eNullArgument;
    for (int i = 0; i < table->GetRecordCount(); ++i)
        table->DimensionStyleRecordAt(i)->SetFactor(factor);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgSketchWnd::SetDimPrec(int lengthPrecision, int anglePrecision)
{
    CKgDimensionStyleTable* table = Database() ? Database()->DimStyleTable() : nullptr;
    if (!table || table->GetRecordCount() == 0)
        return CKgEnum::eNullArgument;
    for (int i = 0; i < table->GetRecordCount(); ++i)
    {
        table->DimensionStyleRecordAt(i)->SetLenPrec(lengthPrecision);
        table->DimensionStyleRecordAt(i)->SetAngPrec(anglePrecision);
    }
    return CKgEnum::eOk;
}

bool CKgSketchWnd::RemoveItemAt(int index)
{
    if (index < 0 || index >= GetSketchItemCount())
        return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

void CKgSketchWnd::RemoveAllItem()
{
    while (!m_items.empty())
        m_items.pop_back();
}

void CKgSketchWnd::RemoveAllEntAndItem()
{
    RemoveAllItem();
    if (Database())
        Database()->RemoveAllEntity();
}

void CKgSketchWnd::RelayEvent(UINT code, CWnd* window)
{
    if (m_sketchType == CKgEnum::SketchKey || !window)
        return;
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [window](const auto& item) { return item->m_linkedWindow == window; });
    if (it == m_items.end())
        return;
    CKgDimension* d = (*it)->m_dimension;
    const bool gained = code == kFocusGained;
    switch (m_sketchType)
    {
    case CKgEnum::SketchKeyActive:
        d->SetColorIndex(gained ? m_activeColour : m_restoreColour);
        break;
    case CKgEnum::SketchFocusOnly:
        d->SetVisible(gained);
        break;
    case CKgEnum::SketchLinkText:
        if (!gained)
            d->Text().SetText(window->GetWindowText().GetString());
        d->SetColorIndex(gained ? m_activeColour : m_restoreColour);
        break;
    case CKgEnum::SketchNotify:
        if (!gained && m_hNotifyWnd)
        {
            m_hNotifyWnd->OnKgMessage(m_nNotifyMessage, code, window);
            if (m_flags & 1)
                ZoomAll();
        }
        break;
    default:
        break;
    }
    Redraw();
}

void CKgSketchWnd::OnLButtonDblClk(UINT flags, CPoint pixel)
{
    CKmPoint3d world = GetViewPoint(pixel);
    SendMessageToParent(kKgNotifyDoubleClick, &world);
    if (m_sketchType == CKgEnum::SketchLinkText)
        OnLButtonDblClkByModeParamLinkMap(flags, pixel);
    else if (m_sketchType == CKgEnum::SketchValue)
        OnLButtonDblClkByModePointerLinkMap(flags, pixel);
}

CKgSketchItem* CKgSketchWnd::PickItem(CPoint pixel)
{
    if (!Context() || !Database())
        return nullptr;
    const int hits = DoSelectEntity(pixel);
    if (hits == 0)
        return nullptr;
    if (hits > 1)
    {
        CancelSelect();
        return nullptr;
    }
    CPtrArray highlighted;
    Database()->GetHighlightEnts(highlighted);
    if (highlighted.GetSize() != 1)
        return nullptr;
    auto* entity = static_cast<CKgEntity*>(highlighted.GetAt(0));
    if (!IsEditableDimension(entity))
    {
        CancelSelect();
        return nullptr;
    }
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [entity](const auto& item) { return item->m_dimension == entity; });
    if (it == m_items.end())
        return nullptr;
    Redraw();
    return it->get();
}

void CKgSketchWnd::OnLButtonDblClkByModeParamLinkMap(UINT, CPoint pixel)
{
    if (!HasFocus())
    {
        TakeFocus();
        return;
    }
    CKgSketchItem* item = PickItem(pixel);
    if (!item)
        return;
    CKgEditValueRequest request;
    request.value = item->m_dimension->DimText() ? CString(item->m_dimension->DimText()) : CString();
    request.caption = item->m_label;
    request.icon = m_hIcon;
    if (Peer()->RunEditDialog(request) == kIdOk)
    {
        item->m_dimension->Text().SetText(request.value.GetString());
        if (item->m_linkedWindow)
            item->m_linkedWindow->SetWindowText(request.value);
        SendMessageToParent(kKgNotifyDimensionEdited, item->m_dimension);
    }
    CancelSelect();
}

void CKgSketchWnd::OnLButtonDblClkByModePointerLinkMap(UINT, CPoint pixel)
{
    TakeFocus();
    CKgSketchItem* item = PickItem(pixel);
    if (!item)
        return;
    CKgEditValueRequest request;
    const CString old = item->ValueText();
    request.value = old;
    request.caption = item->m_label;
    request.icon = m_hIcon;
    request.parent = GetParent();
    if (Peer()->RunEditDialog(request) == kIdOk)
    {
        // A text the bound value cannot take changes nothing.
        if (!item->m_value || item->ParseValue(request.value))
        {
            CString message;
            message.Format(L"%s由%s修改为%s", item->m_label, old, request.value);
            KgPrintf(message);
            item->m_dimension->Text().SetText(request.value.GetString());
            SendMessageToParent(kKgNotifyDimensionEdited, item->m_dimension);
        }
        else
        {
            CString message;
            message.Format(L"%s：%s不是有效的数值", item->m_label, request.value);
            KgPrintf(message);
        }
    }
    CancelSelect();
}
