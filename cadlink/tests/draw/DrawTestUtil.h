#pragma once
// A fresh host drawing per test, with a dimension style of whole numbers made
// current, and helpers to reach the host objects behind CKdObjectIds.
#include "CKdDraw.h"
#include "CKdTable.h"

#include "Database.h"
#include "DbObject.h"
#include "HostApplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace drawtest {

class DrawTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static cadhost::Database& db() { return cadhost::host().workingDatabase(); }
    template <class T>
    static T* open(const CKdObjectId& id)
    {
        return db().open<T>(id.ConvertTo());
    }
    // Non-erased entities of model space of one kind.
    static int count(cadhost::ObjectType type);
    static int count(cadhost::ObjectType type, cadhost::ObjectId block);
    // What the command line showed since the test started.
    CString printed() const;
    // A dimension style "TEST" with DIMDEC decimals, DIMLFAC 1, made current;
    // its text style "DIMTEXT" has a fixed height.
    CKdObjectId MakeDimStyle(int decimals, bool suppressZeros, double textHeight);

    int m_transcriptStart = 0;
};

// Folder for files the tests write.
std::filesystem::path outputFolder();

} // namespace drawtest
