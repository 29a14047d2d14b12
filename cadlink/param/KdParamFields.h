#pragma once
// XML form, scaling, editor items and defaults of a configuration group,
// derived from its field table (KdParamField.h).
#include "CKdParamItem.h"
#include "CKoXmlArchive.h"
#include "KdParamField.h"

#include <cwchar>
#include <type_traits>

namespace KdParamFields
{
inline bool SameSubGroup(const wchar_t* a, const wchar_t* b)
{
    return a == b || (a && b && std::wcscmp(a, b) == 0);
}

// The field table's sub-node handling: moves into sub-node `next` when the
// visited field changes sub-node; returns whether the fields are reachable.
class SubNodeWalker
{
public:
    explicit SubNodeWalker(CKoXmlArchive& ar) : m_ar(ar) {}
    bool Enter(const wchar_t* next)
    {
        if (m_started && SameSubGroup(next, m_current))
            return m_reachable;
        Leave();
        m_started = true;
        m_current = next;
        if (next == nullptr)
            m_reachable = true;
        else
            m_reachable = m_inside = m_ar.MoveCurToChildNode(next);
        return m_reachable;
    }
    void Leave()
    {
        if (m_inside)
            m_ar.MoveCurToParentNode();
        m_inside = false;
    }

private:
    CKoXmlArchive& m_ar;
    const wchar_t* m_current = nullptr;
    bool m_started = false;
    bool m_inside = false;
    bool m_reachable = true;
};

template <class Group>
void Store(const Group& group, CKoXmlArchive& ar, int version)
{
    SubNodeWalker walker(ar);
    Group::VisitFields(group, [&](const KdParamField& field, const auto& value) {
        if (field.since <= version && walker.Enter(field.subGroup))
            ar.Store(field.element, value);
    });
    walker.Leave();
}

// A missing element or sub-node leaves its fields as they are.
template <class Group>
void Load(Group& group, CKoXmlArchive& ar, int version)
{
    SubNodeWalker walker(ar);
    Group::VisitFields(group, [&](const KdParamField& field, auto& value) {
        if (field.since <= version && walker.Enter(field.subGroup))
            ar.Load(field.element, value);
    });
    walker.Leave();
}

template <class Group>
void Scale(Group& group, double factor)
{
    Group::VisitFields(group, [factor](const KdParamField& field, auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>)
        {
            if (field.scaled)
                value *= factor;
        }
    });
}

template <class Group>
void AddItems(const Group& group, CKdParamItem* parent)
{
    const wchar_t* currentSub = nullptr;
    CKdParamItem* target = parent;
    Group::VisitFields(group, [&](const KdParamField& field, const auto& value) {
        if (!field.editable)
            return;
        if (!SameSubGroup(field.subGroup, currentSub))
        {
            currentSub = field.subGroup;
            target = currentSub ? parent->AddGroup(currentSub, L"", 0) : parent;
        }
        using T = std::decay_t<decltype(value)>;
        CKdParamItem::Type type = CKdParamItem::TypeText;
        if constexpr (std::is_same_v<T, double>)
            type = CKdParamItem::TypeReal;
        else if constexpr (std::is_same_v<T, int>)
            type = CKdParamItem::TypeList;
        // The tree is a view for editing: items point at the live values.
        target->AddItem(field.Label(), field.description, type, const_cast<T*>(&value), field.range, 1);
    });
}

// Restores the defaults of the member declarations, keeping the version.
template <class Group>
void Reset(Group& group)
{
    const int version = group.m_nVersion;
    group = Group();
    group.m_nVersion = version;
}
}
