#include "CKgDatabase.h"
#include "CKgLine.h"
#include "CKmExtents3d.h"
#include "TestDimension.h"

#include <gtest/gtest.h>

TEST(CKgDatabase, NewDatabaseHoldsTheDefaultRecordsWithIdsFrom100)
{
    CKgDatabase db;
    EXPECT_EQ(db.LinetypeTable()->GetId(CString(L"CONTINUOUS")).id(), 100);
    EXPECT_EQ(db.LayerTable()->GetId(CString(L"0")).id(), 101);
    ASSERT_EQ(db.FontTable()->GetRecordCount(), 1);
    EXPECT_EQ(db.FontTable()->GetRecordIdAt(0).id(), 102);
    EXPECT_EQ(db.DimStyleTable()->GetId(CString(L"系统")).id(), 103);
    EXPECT_EQ(db.BlockTable()->GetId(CString(L"model space")).id(), 104);
    EXPECT_EQ(db.CurLayerId().id(), 101);
    EXPECT_EQ(db.CurLinetypeId().id(), 100);
    EXPECT_EQ(db.CurDimStyleId().id(), 103);
    EXPECT_EQ(db.CurTextStyleId().id(), 102);
    EXPECT_EQ(db.CurColorIndex(), 7);
    CKgObjectId a, b;
    EXPECT_EQ(db.AppendLine(CKmPoint3d(), CKmPoint3d(1, 0, 0), &a), 0);
    EXPECT_EQ(db.AppendLine(CKmPoint3d(), CKmPoint3d(1, 0, 0), &b), 0);
    EXPECT_EQ(a.id(), 105);
    EXPECT_EQ(b.id(), 106);
    // The default style takes the default font.
    EXPECT_EQ(db.CurDimStyleRecord()->Font(), db.FontTable()->FontRecordAt(0));
}

TEST(CKgDatabase, MissingFontFilesStillGiveTheFontRecord)
{
    CKgDatabase db(L"/nonexistent/a.shx", L"/nonexistent/b.shx");
    ASSERT_EQ(db.FontTable()->GetRecordCount(), 1);
    EXPECT_EQ(db.FontTable()->FontRecordAt(0)->GetSize(), 0);
}

TEST(CKgDatabase, DuplicateLayerIsRefusedAndStaysTheCallers)
{
    CKgDatabase db;
    CKgLayerRecord layer(L"0", 1, 0, CKgObjectId());
    EXPECT_EQ(db.AppendLayer(&layer), CKgEnum::eDuplicateName);
    EXPECT_EQ(db.LayerTable()->GetRecordCount(), 1);
    EXPECT_EQ(db.AppendLayer(nullptr), CKgEnum::eNullArgument);
}

TEST(CKgDatabase, CurrentLinetypeChoices)
{
    CKgDatabase db;
    EXPECT_EQ(db.SetCurLinetype(CKgEnum::LineTypeDashed), 0);
    EXPECT_EQ(db.CurLinetypeId().id(), 100);
    EXPECT_EQ(db.SetCurLinetype(static_cast<CKgEnum::LineType>(2)), CKgEnum::eInvalid);
    EXPECT_EQ(db.SetCurLinetypeId(CKgObjectId()), CKgEnum::eInvalid);
    EXPECT_EQ(db.SetCurLinetype(CString(L"DASHED")), CKgEnum::eInvalid);
    const CKgObjectId dashed = db.LinetypeTable()->LoadLinetype(CString(L"DASHED"));
    EXPECT_EQ(db.SetCurLinetype(CKgEnum::LineTypeDashed), 0);
    EXPECT_EQ(db.CurLinetypeId(), dashed);
}

TEST(CKgDatabase, ByLayerEntitiesTakeColourZeroAndLinetypeOne)
{
    CKgDatabase db;
    db.SetCurByLayer();
    CKgObjectId id;
    db.AppendLine(CKmPoint3d(), CKmPoint3d(1, 0, 0), &id);
    const CKgEntity* e = db.GetEntityById(id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ColorIndex(), 0);
    EXPECT_EQ(e->LinetypeId(false).id(), 1);
    EXPECT_EQ(e->LinetypeId(true).id(), 100);
    EXPECT_EQ(e->GetColorRef(), 0xFFFFFFu);
}

TEST(CKgDatabase, AppendedEntityKeepsWhatItSetAndTakesTheRest)
{
    CKgDatabase db;
    auto* line = new CKgLine(CKmPoint3d(), CKmPoint3d(1, 1, 0));
    line->SetColorIndex(3);
    ASSERT_EQ(db.AppendEntity(line), 0);
    EXPECT_EQ(line->ColorIndex(), 3);
    EXPECT_EQ(line->LineWeight(), 0);
    EXPECT_EQ(line->LayerId().id(), 101);
    EXPECT_EQ(db.AppendEntity(nullptr), CKgEnum::eNullArgument);
}

TEST(CKgDatabase, RestoreRebuildsTablesWithNewIdsAndKeepsLoadedShapes)
{
    CKgDatabase db;
    CKgFontCode code;
    code.m_code = 'A';
    code.m_length = 2;
    code.m_data = {0, 0x10};
    db.FontTable()->FontRecordAt(0)->AppendCode(code);
    db.AppendLine(CKmPoint3d(), CKmPoint3d(1, 0, 0));
    EXPECT_EQ(db.RestoreTableCondition(), 0);
    EXPECT_EQ(db.GetEntityCount(), 0);
    EXPECT_EQ(db.LinetypeTable()->GetRecordIdAt(0).id(), 106);
    EXPECT_EQ(db.LayerTable()->GetRecordIdAt(0).id(), 107);
    EXPECT_EQ(db.FontTable()->GetRecordIdAt(0).id(), 108);
    EXPECT_EQ(db.DimStyleTable()->GetRecordIdAt(0).id(), 109);
    EXPECT_EQ(db.BlockTable()->GetRecordIdAt(0).id(), 110);
    EXPECT_EQ(db.CurLayerId().id(), 107);
    EXPECT_EQ(db.GetCurBlockRecord(), db.BlockTable()->BlockRecordAt(0));
    EXPECT_EQ(db.FontTable()->FontRecordAt(0)->GetSize(), 1);
}

TEST(CKgDatabase, CurrentBlockRecordReceivesAppendsWhileQueriesSeeModelSpace)
{
    CKgDatabase db;
    auto* block = new CKgBlockRecord(L"B", nullptr);
    ASSERT_EQ(db.AppendBlock(block), 0);
    ASSERT_EQ(db.SetCurBlockRecord(block), 0);
    db.AppendLine(CKmPoint3d(), CKmPoint3d(1, 0, 0));
    EXPECT_EQ(block->GetEntityCount(), 1);
    EXPECT_EQ(db.GetEntityCount(), 0);
    CKgBlockRecord stray;
    EXPECT_EQ(db.SetCurBlockRecord(&stray), CKgEnum::eInvalid);
}

TEST(CKgDatabase, ReferenceFindsNestedEntityButEraseDoesNot)
{
    CKgDatabase db;
    auto* block = new CKgBlockRecord(L"B", nullptr);
    db.AppendBlock(block);
    CKgObjectId inner;
    block->AppendLine(CKmPoint3d(), CKmPoint3d(1, 0, 0), &inner);
    EXPECT_EQ(db.AppendReference(CString(L"B"), CKmPoint3d(10, 0, 0), 2.0, 0.0), 0);
    EXPECT_EQ(db.AppendReference(CString(L"none"), CKmPoint3d(), 1.0, 0.0), CKgEnum::eInvalid);
    EXPECT_NE(db.GetEntityById(inner), nullptr);
    EXPECT_FALSE(db.EraseEntity(inner));
}

TEST(CKgDatabase, ReferenceCycleDoesNotHangTheSearch)
{
    CKgDatabase db;
    auto* block = new CKgBlockRecord(L"B", nullptr);
    db.AppendBlock(block);
    block->AppendReference(CString(L"B"), CKmPoint3d(), 1.0, 0.0);
    EXPECT_EQ(db.GetEntityById(CKgObjectId(9999u)), nullptr);
}

TEST(CKgDatabase, DimensionLookupsGoNewestFirst)
{
    CKgDatabase db;
    TestDimension* a = new TestDimension(L"A");
    TestDimension* b = new TestDimension(L"B");
    TestDimension* c = new TestDimension(L"A");
    db.AppendEntity(a);
    db.AppendEntity(b);
    db.AppendLine(CKmPoint3d(), CKmPoint3d(1, 0, 0));
    db.AppendEntity(c);
    EXPECT_EQ(db.GetDimensionCountByAll(), 3);
    CKgDimension* out[2] = {};
    EXPECT_EQ(db.GetDimensionPointerByAll(out, 2), 2);
    EXPECT_EQ(out[0], c);
    EXPECT_EQ(out[1], b);
    EXPECT_EQ(db.GetDimensionByText(L"A"), c);
    EXPECT_EQ(db.GetDimensionByText(L"a"), nullptr);
    // Appending gave each the current style, its font and its text settings.
    EXPECT_EQ(a->DimStyleRecord(), db.CurDimStyleRecord());
    EXPECT_DOUBLE_EQ(a->TextHeight(), 3.0);
    EXPECT_DOUBLE_EQ(a->TextFactor(), 0.7);
    EXPECT_EQ(a->Text().TextFont(), db.FontTable()->FontRecordAt(0));
}

TEST(CKgDatabase, DimensionKeepsItsStyleWhenTheCurrentOneIsGone)
{
    CKgDatabase db;
    db.SetCurDimStyle(CString(L"none"));
    EXPECT_EQ(db.CurDimStyleRecord(), nullptr);
    auto* d = new TestDimension(L"x");
    CKgDimensionStyleRecord own(L"own");
    d->SetDimStyleRecord(&own);
    db.AppendEntity(d);
    EXPECT_EQ(d->DimStyleRecord(), &own);
}

TEST(CKgDatabase, CurrentColourGuardRestoresTheSavedColour)
{
    CKgDatabase db;
    {
        CKgCurrentColour guard(&db, 1);
        EXPECT_EQ(db.CurColorIndex(), 1);
        guard.SetCurColorIndex(5);
        EXPECT_EQ(db.CurColorIndex(), 5);
    }
    EXPECT_EQ(db.CurColorIndex(), 7);
}

TEST(CKgDatabase, ExtentsOfEmptyModelSpaceAreRefused)
{
    CKgDatabase db;
    CKmExtents3d e;
    EXPECT_EQ(db.GetGeomExtents(e), CKgEnum::eInvalid);
    EXPECT_TRUE(e.ExtentsNull());
    db.AppendRectangle(CKmExtents3d(CKmPoint3d(0, 0, 0), CKmPoint3d(4, 3, 0)));
    EXPECT_EQ(db.GetGeomExtents(e), 0);
    EXPECT_EQ(e.MaxPoint(), CKmPoint3d(4, 3, 0));
}

TEST(CKgDatabase, StatusOverlay)
{
    CKgDatabase db;
    EXPECT_EQ(db.GetStatusText(), CString());
    db.SetStatus(1);
    EXPECT_EQ(db.HasStatus(), 1);
    db.SetStatus(2);
    EXPECT_EQ(db.HasStatus(), 0);
    db.SetStatusText(CString(L"a"));
    EXPECT_EQ(db.GetStatusText(), CString(L"a"));
}

TEST(CKgTable, LinetypeLoadingAndLookups)
{
    CKgDatabase db;
    CKgLinetypeTable* t = db.LinetypeTable();
    const CKgObjectId dashed = t->LoadLinetype(CString(L"DASHED"));
    EXPECT_EQ(t->LoadLinetype(CString(L"DASHED")), dashed);
    EXPECT_EQ(t->LinetypeRecordAt(1)->Factor(), 1);
    EXPECT_EQ(t->LinetypeRecordAt(1)->Pattern(), 0x00FF);
    EXPECT_EQ(t->GetRecordCount(), 2);
    t->LoadLinetype(CString(L"DOT"));
    t->LoadLinetype(CString(L"dot"));
    EXPECT_EQ(t->GetRecordCount(), 4);
    EXPECT_EQ(t->LinetypeRecordAt(3)->Name(), CString(L"dot"));
    EXPECT_EQ(t->LinetypeRecordAt(3)->Pattern(), 0xFFE4);
    EXPECT_TRUE(t->LoadLinetype(CString(L"center")).IsNull());
    EXPECT_EQ(t->RemoveRecord(CKgObjectId(9999u)), CKgEnum::eInvalid);
    EXPECT_TRUE(t->GetRecordIdAt(-1).IsNull());
    EXPECT_EQ(t->RecordAt(t->GetRecordCount()), nullptr);
    CKgLinetypeRecord r;
    EXPECT_EQ(r.SetFactor(2), 1);
}

namespace
{
struct AppendDimensionCase
{
    const char* name;
    int (*append)(CKgDatabase&, CKgObjectId*);
    CKgEnum::Entity expected;
};

const CKmPoint3d kO(0, 0, 0), kA(10, 0, 0), kB(0, 10, 0);
const CKmVector3d kX(1, 0, 0), kY(0, 1, 0);

class AppendDimension : public testing::TestWithParam<AppendDimensionCase>
{
};

// Each row builds one kind; the database gives it an id and the current style.
TEST_P(AppendDimension, BuildsTheKindWithTheCurrentStyle)
{
    CKgDatabase db;
    CKgObjectId id;
    ASSERT_EQ(GetParam().append(db, &id), 0);
    auto* dim = CKgDimension::Catch(db.GetEntityById(id));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->EntityClass(), GetParam().expected);
    EXPECT_EQ(dim->DimStyleRecord(), db.CurDimStyleRecord());
    EXPECT_EQ(dim->ColorIndex(), db.CurColorIndex());
}

INSTANTIATE_TEST_SUITE_P(
    CKgDatabase, AppendDimension,
    testing::Values(
        AppendDimensionCase{"Linear",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendLinearDimension(kO, kA, kX, kB, L"10", id); },
                            CKgEnum::kLinearDimension},
        AppendDimensionCase{
            "Aligned", [](CKgDatabase& db, CKgObjectId* id) { return db.AppendAlignDimension(kO, kA, kB, L"", id); },
            CKgEnum::kAlignDimension},
        AppendDimensionCase{"LeaderAlongALine",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendLeaderDimension(kO, CKmVector3d(5, 5, 0), kX, L"A", L"B", id); },
                            CKgEnum::kLeaderDimension},
        AppendDimensionCase{"LeaderHorizontal",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendLeaderDimension(kO, CKmVector3d(5, 5, 0), true, L"A", L"B", id); },
                            CKgEnum::kLeaderDimension},
        AppendDimensionCase{"DiameterByVector",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendDiameterDimension(kO, kX, L"", id); },
                            CKgEnum::kDiameterDimension},
        AppendDimensionCase{"DiameterByPoint",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendDiameterDimension(kO, kA, L"", id); },
                            CKgEnum::kDiameterDimension},
        AppendDimensionCase{"RadiusByVector",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendRadiusDimension(kO, kX, 2.0, L"", id); },
                            CKgEnum::kRadiusDimension},
        AppendDimensionCase{"RadiusByPoint",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendRadiusDimension(kO, kA, 2.0, L"", id); },
                            CKgEnum::kRadiusDimension},
        AppendDimensionCase{"AngleByVectors",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendAngleDimension(kO, kX, kY, CKmPoint3d(5, 5, 0), L"", id); },
                            CKgEnum::kAngleDimension},
        AppendDimensionCase{"AngleByPoints",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendAngleDimension(kO, kA, kB, CKmPoint3d(5, 5, 0), L"", id); },
                            CKgEnum::kAngleDimension},
        AppendDimensionCase{"HeightByDirection",
                            [](CKgDatabase& db, CKgObjectId* id) {
                                return db.AppendHeightDimension(kO, kY, CKgHeightDimension::TextRight, true, L"1.0",
                                                                id);
                            },
                            CKgEnum::kHeightDimension},
        AppendDimensionCase{"HeightBelow",
                            [](CKgDatabase& db, CKgObjectId* id) {
                                return db.AppendHeightDimension(kO, true, CKgHeightDimension::TextLeft, false, L"1.0",
                                                                id);
                            },
                            CKgEnum::kHeightDimension},
        AppendDimensionCase{"CrossSlope",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendCrossSlopeDimension(kO, kA, L"2%", id); },
                            CKgEnum::kCrossSlopeDimension},
        AppendDimensionCase{"CrossSlopeTextBelow",
                            [](CKgDatabase& db, CKgObjectId* id)
                            { return db.AppendCrossSlopeDimension(kO, kA, false, L"2%", id); },
                            CKgEnum::kCrossSlopeDimension}),
    [](const testing::TestParamInfo<AppendDimensionCase>& info) { return std::string(info.param.name); });

TEST(CKgDatabase, DimensionRowsAppendToTheCurrentBlockRecord)
{
    CKgDatabase db;
    auto* block = new CKgBlockRecord(CString(L"B"), nullptr);
    ASSERT_EQ(db.AppendBlock(block), 0);
    db.SetCurBlockRecord(block);
    CKgObjectId id;
    ASSERT_EQ(db.AppendAlignDimension(kO, kA, kB, L"10", &id), 0);
    EXPECT_EQ(block->GetEntityCount(), 1);
    EXPECT_EQ(db.ModelSpace()->GetEntityCount(), 0);
    // The block record's own row works on a record outside the current one too.
    db.SetCurBlockRecordModelSpace();
    ASSERT_EQ(block->AppendRadiusDimension(kO, kA, 1.0, L"", &id), 0);
    EXPECT_EQ(block->GetEntityCount(), 2);
    EXPECT_EQ(block->GetEntityById(id)->EntityClass(), CKgEnum::kRadiusDimension);
}
} // namespace
