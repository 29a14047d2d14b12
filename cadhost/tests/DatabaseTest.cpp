#include "Database.h"
#include "CurveEntities.h"
#include "SymbolRecords.h"

#include <gtest/gtest.h>

using namespace cadhost;

TEST(Database, NewDrawingHasStandardRecords)
{
    Database db;
    EXPECT_FALSE(db.layers().getAt(L"0").isNull());
    EXPECT_FALSE(db.linetypes().getAt(L"CONTINUOUS").isNull());
    EXPECT_FALSE(db.textStyles().getAt(L"standard").isNull());
}
