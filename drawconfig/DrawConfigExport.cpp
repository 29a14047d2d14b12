// The library's export: the editor dialog run modally on one file.
#include "CDrawConfig9Dlg.h"
#include "DrawConfigExport.h"

extern "C" __attribute__((visibility("default"))) int EditParamConfig(wxWindow* parent, const wchar_t* path,
                                                                      const wxIcon* icon, wchar_t* name,
                                                                      int capacity)
{
    // Checks that the definition matches the callers' type.
    [[maybe_unused]] const EditParamConfigFunc checked = &EditParamConfig;
    CDrawConfig9Dlg dialog(parent, CString(path ? path : L""), icon,
                           capacity > 0 ? capacity : CDrawConfigEditor::kNameCapacity);
    dialog.DoModal();
    if (name && capacity > 0)
        dialog.Editor().HandBack(name, capacity);
    return 0;
}
