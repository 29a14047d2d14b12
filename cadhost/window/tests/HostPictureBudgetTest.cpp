// Crafted drawings the reader accepts but whose picture, built as written,
// spins for ever, takes gigabytes or converts an infinite coordinate to an
// integer. Each picture stays within a count of pieces; what it cannot show
// as drawn it shows simplified and says so on the command line. Built with
// the sanitizers (label "sanitized").
#include "HostPicture.h"
#include "HostScene.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "HatchEntity.h"
#include "Notices.h"
#include "TextEntities.h"

#include "CKgDatabase.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace cadhost;

namespace
{
const char* const kFont = "../../../installation/Font/fsdb_e.shx";

// Far above what any sheet of the plug-in needs (a whole QBGJ drawing is
// about a million vertices), far below what makes the host run out of memory.
constexpr long kMostSceneEntities = 2'000'000;
constexpr long kMostPictureVertices = 8'000'000;

template <class E>
ObjectId Add(Database& db, std::unique_ptr<E> e, ObjectId block = {})
{
    return db.appendEntity(block.isNull() ? db.modelSpaceId() : block, std::move(e));
}

void EllipseStartFarAway(Database& db)
{
    Add(db, std::make_unique<EllipseEntity>(Point3{0, 0, 0}, Point3{10, 0, 0}, 0.5, 1e300, 1.0));
}

void EllipseEndFarAway(Database& db)
{
    Add(db, std::make_unique<EllipseEntity>(Point3{0, 0, 0}, Point3{10, 0, 0}, 0.5, 0.0, 1e7));
}

// Dashes shorter than a double's step that far out (and a line that shows).
void DashedHatchFarAway(Database& db)
{
    auto hatch = std::make_unique<HatchEntity>();
    hatch->setPattern(L"DASH");
    hatch->appendLoop({{1e17, 0, 0}, {1e17 + 1e4, 0, 0}, {1e17 + 1e4, 20, 0}, {1e17, 20, 0}});
    Add(db, std::move(hatch));
    Add(db, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{10, 10, 0}));
}

// Pattern lines numbered beyond what a long holds from the pattern's base.
void HatchFarFromItsBase(Database& db)
{
    auto hatch = std::make_unique<HatchEntity>();
    hatch->setPattern(L"ANSI31");
    hatch->appendLoop({{1e25, 0, 0}, {1e25, 100, 0}, {1e25 - 100, 100, 0}});
    Add(db, std::move(hatch));
    Add(db, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{10, 10, 0}));
}

void MInsertOfMostCells(Database& db)
{
    const ObjectId block = db.addBlock(L"CELL");
    Add(db, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{1, 1, 0}), block);
    auto array = std::make_unique<MInsertBlock>(block, Point3{0, 0, 0});
    array->setArray(MInsertBlock::kMaxCount, MInsertBlock::kMaxCount, 2.0, 2.0);
    Add(db, std::move(array));
}

// A block of 1000 references to a block of 1000 references to a line: 10^9
// lines from one reference.
void NestedFanOut(Database& db)
{
    const ObjectId leaf = db.addBlock(L"LEAF");
    Add(db, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{1, 0, 0}), leaf);
    ObjectId inner = leaf;
    for (const wchar_t* name : {L"MID", L"TOP"})
    {
        const ObjectId outer = db.addBlock(name);
        for (int i = 0; i < 1000; ++i)
            Add(db, std::make_unique<BlockReference>(inner, Point3{double(i), 0, 0}), outer);
        inner = outer;
    }
    Add(db, std::make_unique<BlockReference>(inner, Point3{0, 0, 0}));
}

void PolylineOfAMillionArcs(Database& db)
{
    auto polyline = std::make_unique<PolylineEntity>();
    for (int i = 0; i < 1'000'000; ++i)
        polyline->addVertex({double(i), 0, 0}, 1.0);
    Add(db, std::move(polyline));
}

void HatchOfManyLoops(Database& db)
{
    auto hatch = std::make_unique<HatchEntity>();
    hatch->setPattern(L"ANSI31");
    for (int i = 0; i < 100'000; ++i)
    {
        const double x = (i % 300) * 12.0, y = (i / 300) * 12.0;
        hatch->appendLoop({{x, y, 0}, {x + 10, y, 0}, {x + 10, y + 10, 0}, {x, y + 10, 0}});
    }
    Add(db, std::move(hatch));
}

void LongMText(Database& db)
{
    auto text = std::make_unique<MTextEntity>();
    text->setContents(CString(std::wstring(2'000'000, L'M')));
    text->setTextHeight(2.5);
    text->setWidth(100.0);
    Add(db, std::move(text));
}

void LongText(Database& db)
{
    auto text = std::make_unique<TextEntity>();
    text->setTextString(CString(std::wstring(1'000'000, L'W')));
    text->setHeight(2.5);
    Add(db, std::move(text));
}

// Texts at both ends of the number line: the drawing is wider than a double holds.
void TextsAtTheEndsOfTheNumbers(Database& db)
{
    for (double x : {1e308, -1e308})
    {
        auto text = std::make_unique<TextEntity>();
        text->setTextString(L"X");
        text->setHeight(2.5);
        text->setPosition({x, 0, 0});
        Add(db, std::move(text));
    }
    Add(db, std::make_unique<LineEntity>(Point3{0, 0, 0}, Point3{10, 10, 0}));
}

struct BudgetCase
{
    const char* name;
    std::function<void(Database&)> craft;
    const char* said; // what the command line says was simplified; null: nothing
};

class HostPictureBudget : public testing::TestWithParam<BudgetCase>
{
protected:
    void SetUp() override
    {
        setNoticeSink([this](const CString& text) { notices.push_back(text.ToUtf8()); });
    }
    void TearDown() override { setNoticeSink({}); }

    std::vector<std::string> notices;
};

} // namespace

// The picture is made, within its pieces, finite, and the command line says
// what was simplified or left out.
TEST_P(HostPictureBudget, StaysWithinItsPieces)
{
    Database drawing;
    GetParam().craft(drawing);
    CKgDatabase scene{CString(kFont), CString(kFont)};
    const int made = BuildScene(drawing, scene);
    EXPECT_LE(made, kMostSceneEntities);
    HostPicture picture;
    picture.Build(scene);
    EXPECT_LE(picture.VertexCount(), kMostPictureVertices);
    const HostPicture::Box& box = picture.Extents();
    ASSERT_FALSE(box.empty()) << "nothing drawn";
    for (double v : {box.minX, box.minY, box.maxX, box.maxY})
        EXPECT_TRUE(std::isfinite(v)) << v;
    if (!GetParam().said)
    {
        EXPECT_TRUE(notices.empty()) << notices.front();
        return;
    }
    ASSERT_FALSE(notices.empty()) << "nothing said on the command line";
    EXPECT_NE(notices.front().find(GetParam().said), std::string::npos) << notices.front();
}

INSTANTIATE_TEST_SUITE_P(
    Crafted, HostPictureBudget,
    testing::Values(BudgetCase{"EllipseStartFarAway", EllipseStartFarAway, nullptr},
                    BudgetCase{"EllipseEndFarAway", EllipseEndFarAway, nullptr},
                    BudgetCase{"DashedHatchFarAway", DashedHatchFarAway, "以实线表示"},
                    BudgetCase{"HatchFarFromItsBase", HatchFarFromItsBase, "以外框表示"},
                    BudgetCase{"MInsertOfMostCells", MInsertOfMostCells, "以外框表示"},
                    BudgetCase{"NestedFanOut", NestedFanOut, "以外框表示"},
                    BudgetCase{"PolylineOfAMillionArcs", PolylineOfAMillionArcs, "以外框表示"},
                    BudgetCase{"HatchOfManyLoops", HatchOfManyLoops, "以外框表示"},
                    BudgetCase{"LongMText", LongMText, "以外框表示"}, BudgetCase{"LongText", LongText, "以外框表示"},
                    BudgetCase{"TextsAtTheEndsOfTheNumbers", TextsAtTheEndsOfTheNumbers, "坐标超出显示范围"}),
    RowName());
