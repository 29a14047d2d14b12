#pragma once
// Growable arrays with the members of the Windows framework arrays, over
// std::vector. Every index outside the array throws CInvalidArgException.
#include "CString.h"
#include "PlatformException.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform_detail
{
[[noreturn]] void ThrowBadIndex(const char* what, long long index, long long size);
}

// The framework's second template argument only chose how elements were
// passed; here every CArray<T, ...> is one type, so arrays declared with
// different argument types still pass to each other.
template <typename T>
class CArrayOf
{
public:
    using ARG = const T&;

    CArrayOf() = default;

    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return static_cast<int>(m_data.size()); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }

    // growBy is accepted for compatibility; the vector grows as it likes.
    void SetSize(int newSize, int growBy = -1)
    {
        (void)growBy;
        if (newSize < 0)
            platform_detail::ThrowBadIndex("CArray::SetSize", newSize, GetSize());
        m_data.resize(static_cast<size_t>(newSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const T& GetAt(int index) const { return m_data[Check("GetAt", index)]; }
    T& GetAt(int index) { return m_data[Check("GetAt", index)]; }
    void SetAt(int index, ARG element) { m_data[Check("SetAt", index)] = element; }
    T& ElementAt(int index) { return m_data[Check("ElementAt", index)]; }
    const T& ElementAt(int index) const { return m_data[Check("ElementAt", index)]; }
    T& operator[](int index) { return m_data[Check("operator[]", index)]; }
    const T& operator[](int index) const { return m_data[Check("operator[]", index)]; }

    T* GetData() { return m_data.data(); }
    const T* GetData() const { return m_data.data(); }

    // Sets the element, growing the array when index is past the end.
    void SetAtGrow(int index, ARG element)
    {
        if (index < 0)
            platform_detail::ThrowBadIndex("CArray::SetAtGrow", index, GetSize());
        if (index >= GetSize())
            m_data.resize(static_cast<size_t>(index) + 1);
        m_data[static_cast<size_t>(index)] = element;
    }

    // Returns the index of the new element.
    int Add(ARG element)
    {
        m_data.push_back(element);
        return GetUpperBound();
    }
    // Returns the index of the first appended element.
    int Append(const CArrayOf& other)
    {
        const int first = GetSize();
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return first;
    }
    void Copy(const CArrayOf& other) { m_data = other.m_data; }

    // Inserting at or past the end grows the array, as the framework does.
    void InsertAt(int index, ARG element, int count = 1)
    {
        if (index < 0 || count < 0)
            platform_detail::ThrowBadIndex("CArray::InsertAt", index, GetSize());
        if (index > GetSize())
            m_data.resize(static_cast<size_t>(index));
        m_data.insert(m_data.begin() + index, static_cast<size_t>(count), element);
    }
    void InsertAt(int startIndex, const CArrayOf* other)
    {
        if (!other || startIndex < 0)
            platform_detail::ThrowBadIndex("CArray::InsertAt", startIndex, GetSize());
        if (startIndex > GetSize())
            m_data.resize(static_cast<size_t>(startIndex));
        m_data.insert(m_data.begin() + startIndex, other->m_data.begin(), other->m_data.end());
    }
    void RemoveAt(int index, int count = 1)
    {
        if (index < 0 || count < 0 || index + count > GetSize())
            platform_detail::ThrowBadIndex("CArray::RemoveAt", index, GetSize());
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

    friend bool operator==(const CArrayOf& a, const CArrayOf& b) { return a.m_data == b.m_data; }
    friend bool operator!=(const CArrayOf& a, const CArrayOf& b) { return !(a == b); }

    // Range access for standard algorithms and range-for.
    typename std::vector<T>::iterator begin() { return m_data.begin(); }
    typename std::vector<T>::iterator end() { return m_data.end(); }
    typename std::vector<T>::const_iterator begin() const { return m_data.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_data.end(); }
    const std::vector<T>& vector() const { return m_data; }
    std::vector<T>& vector() { return m_data; }

private:
    size_t Check(const char* what, int index) const
    {
        if (index < 0 || index >= GetSize())
            platform_detail::ThrowBadIndex(what, index, GetSize());
        return static_cast<size_t>(index);
    }

    std::vector<T> m_data;
};

template <typename T, typename ARG = const T&>
using CArray = CArrayOf<T>;

class CStringArray : public CArray<CString, const CString&>
{
};

using CUIntArray = CArray<unsigned int, unsigned int>;
using CDWordArray = CArray<std::uint32_t, std::uint32_t>;
using CWordArray = CArray<std::uint16_t, std::uint16_t>;
using CByteArray = CArray<std::uint8_t, std::uint8_t>;
using CPtrArray = CArray<void*, void*>;
