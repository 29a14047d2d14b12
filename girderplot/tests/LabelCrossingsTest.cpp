// The legibility check of the rebar sheets: a bar line through a label's
// own box, turned with the text, crosses it; one the text is written beside
// does not, whatever the text's angle.
#include "LabelCrossings.h"

#include "CurveEntities.h"
#include "Database.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

namespace plottest
{
namespace
{

struct CrossingCase
{
    const char* name;
    double degrees;  // the text's angle and its bar line's
    double offset;   // the bar line's distance from the text's middle, across it
    bool crossed;
};

void PrintTo(const CrossingCase& c, std::ostream* os)
{
    *os << c.name;
}

class LabelCrossingCases : public testing::TestWithParam<CrossingCase>
{
};

cadhost::ObjectId AddLayer(cadhost::Database& db, const wchar_t* name)
{
    auto record = std::make_unique<cadhost::LayerRecord>();
    record->setName(name);
    return db.addRecord(std::move(record));
}

TEST_P(LabelCrossingCases, CountsOnlyLinesThroughTheTurnedText)
{
    const CrossingCase& c = GetParam();
    cadhost::Database db;
    const cadhost::ObjectId bars = AddLayer(db, L"KW-预筋");
    const cadhost::ObjectId labels = AddLayer(db, L"KW-标注");
    const double a = c.degrees * std::acos(-1.0) / 180.0;
    const cadhost::Point3 along{std::cos(a), std::sin(a), 0.0}, across{-std::sin(a), std::cos(a), 0.0};
    auto text = std::make_unique<cadhost::TextEntity>();
    text->setTextString(L"413.5或473.5");
    text->setHeight(3.0);
    text->setRotation(a);
    text->setHorizontalMode(cadhost::kTextCenter);
    text->setVerticalMode(cadhost::kTextVertMid);
    text->setAlignmentPoint({100.0, 100.0, 0.0});
    text->setLayerId(labels);
    db.appendEntity(db.modelSpaceId(), std::move(text));
    // The bar line runs along the text, `offset` across it, well past both ends.
    const cadhost::Point3 mid{100.0 + c.offset * across.x, 100.0 + c.offset * across.y, 0.0};
    auto line = std::make_unique<cadhost::LineEntity>(
        cadhost::Point3{mid.x - 40.0 * along.x, mid.y - 40.0 * along.y, 0.0},
        cadhost::Point3{mid.x + 40.0 * along.x, mid.y + 40.0 * along.y, 0.0});
    line->setLayerId(bars);
    db.appendEntity(db.modelSpaceId(), std::move(line));
    EXPECT_EQ(LabelsCrossedByBars(db, -1e9, -1e9, 1e9, 1e9).size(), c.crossed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, LabelCrossingCases,
    testing::Values(CrossingCase{"LevelThrough", 0.0, 0.0, true}, CrossingCase{"LevelBeside", 0.0, 2.5, false},
                    CrossingCase{"SlopedThrough", -9.0, 0.0, true}, CrossingCase{"SlopedBeside", -9.0, 2.5, false},
                    CrossingCase{"DiagonalThrough", 45.0, 0.0, true},
                    CrossingCase{"DiagonalBeside", 45.0, 2.5, false},
                    CrossingCase{"SteepThrough", -60.0, 0.5, true}, CrossingCase{"SteepBeside", -60.0, -2.5, false}),
    [](const testing::TestParamInfo<CrossingCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace plottest
