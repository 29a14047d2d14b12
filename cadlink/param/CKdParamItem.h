#pragma once
// One node of the tree through which the drawing configuration shows its
// values to the configuration editor. Item nodes point straight at a value
// inside a configuration object (never copying it); group nodes hold children.
#include "CString.h"
#include "KdParamBuild.h"

#include <memory>
#include <vector>

class CStringArray;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem
{
public:
    // Kind of the value at m_pValue. 3 is not used.
    enum Type
    {
        TypeNone = 0,    // no value (a default-constructed node, such as the root)
        TypeGroup = 1,   // no value; groups its children
        TypeReal = 2,    // double
        TypeText = 4,    // CString
        TypeList = 5,    // int: 0-based index of the chosen piece of m_strRange
        TypeInteger = 6  // int
    };

    CKdParamItem() = default;
    CKdParamItem(const CString& name, const CString& description, Type type, void* value,
                 const CString& range, int flag = 1);
    CKdParamItem(const CString& name, const CString& description);
    CKdParamItem(const CKdParamItem&) = delete;
    CKdParamItem& operator=(const CKdParamItem&) = delete;
    ~CKdParamItem();

    CKdParamItem* AddGroup(const CString& name, const CString& description, int showMode);
    CKdParamItem* AddItem(const CString& name, const CString& description, Type type, void* value,
                          const CString& range, int flag = 1);
    // Null when index is outside [0, GetItemCount()).
    CKdParamItem* ItemIndex(int index) const;
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    // Deletes every child, last first; the node's own fields stay.
    void Free();

    // Splits a "|"-separated list; an empty list gives no pieces, "a||b" an
    // empty middle piece and "a|" an empty last piece. Returns the count.
    static int GetListString(CStringArray& out, const CString& list);
    // Index of the piece equal to value (case-sensitive), -1 when none.
    static int GetIndexFromList(const CString& value, const CString& list);

    // Converts text to the node's type and writes it at m_pValue. Returns 1;
    // 0 for a list text that is none of the choices, which leaves the value.
    int SaveValue(const CString& text);

    int m_nShowMode = 0; // top-level groups: 0 listed in the editor's group tree, 1 not listed
    CString m_strName;
    CString m_strDescription;
    Type m_Type = TypeNone;
    void* m_pValue = nullptr; // not owned
    CString m_strRange;       // choices ("a|b") or interval text ("(0,1000]")
    int m_nFlag = 1;
    std::vector<std::unique_ptr<CKdParamItem>> m_Items;
};

KDPARAM_END_NAMESPACE
