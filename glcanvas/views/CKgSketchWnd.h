#pragma once
// A 2-D view window that shows a sketch: every dimension appended through it
// becomes a sketch item tied to an input control or a bound value. The sketch
// type decides what the dimension texts show and how they follow the focus of
// their controls; a double click on a dimension edits its text or value.
#include "CKgObject.h"
#include "CKgWnd2d.h"

#include <memory>
#include <vector>

class CKgDimension;
class CKgEntity;
class CKgSketchItem;

class CKgSketchWnd : public CKgWnd2d
{
public:
    // Focus codes of RelayEvent.
    static constexpr UINT kFocusGained = 0x100;

    CKgSketchWnd();
    ~CKgSketchWnd() override;

    // Unchanged type: nothing; otherwise every item's dimension is set anew.
    void SetSketchType(CKgEnum::Sketch type);
    CKgEnum::Sketch GetSketchType() const { return m_sketchType; }
    void SetAcitveSketchItemColor(CKgEnum::Color colour) { m_activeColour = colour; }
    CKgEnum::Color GetAcitveSketchItemColor() const { return m_activeColour; }
    void SetRestoreSketchItemColor(CKgEnum::Color colour) { m_restoreColour = colour; }
    CKgEnum::Color GetRestoreSketchItemColor() const { return m_restoreColour; }
    void SetAutoZoomInputRedraw(int on);
    int GetAutoZoomInputRedraw() const { return m_flags & 1; }

    CKgEnum::ErrorStatus AppendEntity(CKgEntity* entity, CKgObjectId* id);
    // The append's status; the item is made whatever it is.
    CKgEnum::ErrorStatus AppendDimension(CKgDimension* dimension, CWnd* linkedWindow, CKgObjectId* id);
    CKgEnum::ErrorStatus AttachWndToDimension(CWnd* window, CKgObjectId dimensionId);
    CKgEnum::ErrorStatus AttachWndToDimension(CWnd* window, const wchar_t* key);
    // 5 when no item matches, or for a scale of 0 with a number type.
    CKgEnum::ErrorStatus AttachValueToDimension(CKgEnum::ValueType type, void* value, double scale,
                                                CKgObjectId dimensionId, const CString& label);
    CKgEnum::ErrorStatus AttachValueToDimension(CKgEnum::ValueType type, void* value, double scale, const wchar_t* key,
                                                const CString& label);
    bool ActiveSketchItem(const wchar_t* key);
    bool RestoreSketchItem(const wchar_t* key);
    bool ActiveDimension(const wchar_t* text);
    bool RestoreDimension(const wchar_t* text);
    CKgEnum::ErrorStatus SetMeasurementFactor(double factor);
    CKgEnum::ErrorStatus SetDimPrec(int lengthPrecision, int anglePrecision);

    int GetSketchItemCount() const { return static_cast<int>(m_items.size()); }
    CKgSketchItem* GetSketchItem(int index) const;
    // An index outside the list is refused (false).
    bool RemoveItemAt(int index);
    void RemoveAllItem();
    void RemoveAllEntAndItem();
    void RelayEvent(UINT code, CWnd* window);

    void OnLButtonDblClk(UINT flags, CPoint pixel);

    // Type 4: receives notifyMessage when a control loses the focus.
    CWnd* m_hNotifyWnd = nullptr;
    UINT m_nNotifyMessage = 0;
    // Icon of the value edit dialog (the toolkit's, not owned).
    const void* m_hIcon = nullptr;

protected:
    CKgSketchItem* GetSketchItemByText(const wchar_t* key) const;
    CKgSketchItem* GetSketchItemById(const CKgObjectId& id) const;
    void OnLButtonDblClkByModeParamLinkMap(UINT flags, CPoint pixel);
    void OnLButtonDblClkByModePointerLinkMap(UINT flags, CPoint pixel);

private:
    CKgEnum::ErrorStatus AttachValue(CKgSketchItem* item, CKgEnum::ValueType type, void* value, double scale,
                                     const CString& label);
    void ApplyType(CKgSketchItem& item);
    bool ColourLastDimension(const wchar_t* text, CKgEnum::Color colour);
    // The item of the one dimension picked at the pixel, after the common
    // steps of both editings; null when editing stops.
    CKgSketchItem* PickItem(CPoint pixel);

    std::vector<std::unique_ptr<CKgSketchItem>> m_items;
    CKgEnum::Color m_activeColour = 1;
    CKgEnum::Color m_restoreColour = 2;
    CKgEnum::Sketch m_sketchType = CKgEnum::SketchKey;
    int m_flags = 0;
};
