#pragma once
// Helpers of the configuration tests: field-by-field views of a group, groups
// filled with distinct values and GBK file texts.
#include "CKdParamDocument.h"
#include "CString.h"
#include "TestFiles.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace KdParamTest
{
using FieldValue = std::variant<double, int, CString>;

struct NamedValue
{
    std::wstring element;
    FieldValue value;
};

// Every field of the group in storing order; sub-node fields are named
// "sub/element".
template <class Group>
std::vector<NamedValue> Fields(const Group& group)
{
    std::vector<NamedValue> out;
    Group::VisitFields(group, [&](const KdParamField& field, const auto& value) {
        std::wstring name = field.element.str();
        if (field.subGroup)
            name = std::wstring(field.subGroup) + L"/" + name;
        out.push_back({name, FieldValue(value)});
    });
    return out;
}

// Gives every field a value that differs from its default and from every
// other field's (choices get indices outside their lists).
template <class Group>
void FillDistinct(Group& group, int seed)
{
    int i = 0;
    Group::VisitFields(group, [&](const KdParamField&, auto& value) {
        using T = std::decay_t<decltype(value)>;
        ++i;
        if constexpr (std::is_same_v<T, double>)
            value = 100.0 * seed + i + 0.125;
        else if constexpr (std::is_same_v<T, int>)
            value = 100 * seed + i + 10;
        else
            value.Format(L"值%d_%d", seed, i);
    });
}

// Adds a failure for every field whose value differs (and for the version
// unless compareVersion is false).
template <class Group>
void ExpectSameFields(const Group& expected, const Group& actual, const std::string& what,
                      bool compareVersion = true)
{
    const std::vector<NamedValue> a = Fields(expected);
    const std::vector<NamedValue> b = Fields(actual);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k)
        EXPECT_TRUE(a[k].value == b[k].value) << what << " field " << CString(a[k].element).ToUtf8();
    if (compareVersion)
    {
        EXPECT_EQ(expected.m_nVersion, actual.m_nVersion) << what << " version";
    }
}

// Every value of every group and the header; versions are not compared
// (reading sets them from the file).
void ExpectSameDocument(const CKdParamDocument& expected, const CKdParamDocument& actual);
void FillDistinct(CKdParamDocument& doc);

// GBK file content <-> UTF-8 text for editing in tests.
std::string GbkToUtf8(const std::string& gbk);
std::string Utf8ToGbk(const std::string& utf8);
CString PathText(const std::filesystem::path& path);
}
