#pragma once
// One description per field of a configuration group (XML element, editor
// label and texts, scaling, sub-node), from which the group's XML form,
// scaling and editor items are all derived, so they never drift apart.
//
// A group class provides
//     template <class Self, class F> static void VisitFields(Self& group, F&& f);
// which calls f(const KdParamField&, value&) for every field in table order;
// the value is a double (real item), an int (choice item) or a CString (text item).
#include "CString.h"

struct KdParamField
{
    CString element{};          // XML element name
    CString description{};      // editor description
    const wchar_t* range = L""; // editor interval or "|"-separated choices
    bool scaled = false;        // follows the drawing scale
    CString label{};            // editor label; empty: the element name
    const wchar_t* subGroup = nullptr; // sub-node and editor sub-group; null: the group's node
    int since = 1;              // first layout version holding the field
    bool editable = true;       // has an editor item

    const CString& Label() const { return label.IsEmpty() ? element : label; }
};
