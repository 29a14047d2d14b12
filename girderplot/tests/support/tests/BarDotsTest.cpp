// The bar dots of a drawing against the bars billed: filled dots on the bars'
// layer count once per position; any other filled dot off every dimension's
// line is named as a dot no schedule bills.
#include "BarDots.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "HatchEntity.h"
#include "SymbolRecords.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using cadhost::Point3;

constexpr double kPi = 3.14159265358979323846;

enum class Shape
{
    Hatch,      // a SOLID hatch of a circle
    Circle,     // a closed polyline of two vertices with a width
    Rectangle,  // a SOLID hatch of a 2 x 1 rectangle: no dot
    Outline,    // a closed polyline of two vertices without a width: no dot
};

struct Planted
{
    Shape shape;
    double x, y;
    const wchar_t* layer;
};

struct DotsRow
{
    const char* name;
    std::vector<Planted> dots;
    int page; // -1: the whole drawing
    int bars;
    std::vector<std::string> unbilled;
};

void PrintTo(const DotsRow& row, std::ostream* os) { *os << row.name; }

const wchar_t* const kBars = L"KW-预筋";
const wchar_t* const kDims = L"KW-标注";

const DotsRow kRows[] = {
    {"HatchesAndCirclesOnTheBarLayer",
     {{Shape::Hatch, 0, 0, kBars}, {Shape::Circle, 5, 0, kBars}, {Shape::Hatch, 10, 0, kBars}},
     -1, 3, {}},
    {"TwoDotsOnOneBarCountOnce", {{Shape::Hatch, 0, 0, kBars}, {Shape::Circle, 0, 0, kBars}}, -1, 1, {}},
    {"ShapesThatAreNoDots",
     {{Shape::Rectangle, 0, 0, kBars}, {Shape::Outline, 5, 0, kBars}, {Shape::Rectangle, 0, 40, kDims}},
     -1, 0, {}},
    {"ChainJunctionOnADimensionsLine", {{Shape::Circle, 0, 10, kDims}, {Shape::Circle, 20, 10, kDims}}, -1, 0, {}},
    {"DotOffTheDimensionsLines",
     {{Shape::Hatch, 0, 0, kBars}, {Shape::Circle, 30, 30, kDims}},
     -1, 1, {"LWPOLYLINE on layer KW-标注 at (30.00, 30.00)"}},
    {"DotOnAnotherLayerThanTheBars", {{Shape::Hatch, 5, 3, L"0"}}, -1, 0, {"HATCH on layer 0 at (5.00, 3.00)"}},
    {"OnlyThePageAsked",
     {{Shape::Hatch, 100, 100, kBars}, {Shape::Hatch, 520, 100, kBars}, {Shape::Circle, 530, 100, kDims},
      {Shape::Circle, 540, 100, kBars}},
     1, 2, {"LWPOLYLINE on layer KW-标注 at (530.00, 100.00)"}},
};

class BarDotsTest : public ::testing::TestWithParam<DotsRow>
{
protected:
    cadhost::ObjectId Layer(const wchar_t* name)
    {
        const cadhost::ObjectId found = db.layers().getAt(name);
        if (!found.isNull())
            return found;
        auto layer = std::make_unique<cadhost::LayerRecord>();
        layer->setName(name);
        return db.addRecord(std::move(layer));
    }
    void Add(std::unique_ptr<cadhost::Entity> e, const wchar_t* layer)
    {
        e->setLayerId(Layer(layer));
        db.appendEntity(db.modelSpaceId(), std::move(e));
    }
    void Plant(const Planted& p)
    {
        constexpr double r = 0.3;
        if (p.shape == Shape::Hatch || p.shape == Shape::Rectangle) {
            auto h = std::make_unique<cadhost::HatchEntity>();
            if (p.shape == Shape::Hatch) {
                cadhost::HatchEntity::Loop loop;
                for (int i = 0; i < 8; ++i)
                    loop.push_back({p.x + r * std::cos(i * kPi / 4), p.y + r * std::sin(i * kPi / 4),
                                    std::tan(kPi / 16)});
                h->appendLoop(loop);
            } else {
                h->appendLoop({{p.x, p.y}, {p.x + 2, p.y}, {p.x + 2, p.y + 1}, {p.x, p.y + 1}});
            }
            Add(std::move(h), p.layer);
            return;
        }
        auto c = std::make_unique<cadhost::PolylineEntity>();
        c->addVertex({p.x - r / 2, p.y, 0}, 1.0);
        c->addVertex({p.x + r / 2, p.y, 0}, 1.0);
        c->setClosed(true);
        if (p.shape == Shape::Circle)
            c->setConstantWidth(r);
        Add(std::move(c), p.layer);
    }
    // A page: a reference of the title block "TK" at (x, y).
    void AddFrame(double x, double y)
    {
        cadhost::ObjectId block = db.blocks().getAt(L"TK");
        if (block.isNull())
            block = db.addBlock(L"TK");
        db.appendEntity(db.modelSpaceId(), std::make_unique<cadhost::BlockReference>(block, Point3{x, y, 0}));
    }

    cadhost::Database db;
};

TEST_P(BarDotsTest, CountsTheBarsAndNamesTheDotsNoScheduleBills)
{
    const DotsRow& row = GetParam();
    AddFrame(0, 0);
    AddFrame(420, 0);
    // A chain's dimension from x 0 to 20, its line at y 10 (the extension
    // lines rise from y 5 through it).
    auto d = std::make_unique<cadhost::Dimension>(cadhost::DimensionKind::Rotated);
    d->xLine1 = {0, 5, 0};
    d->xLine2 = {20, 5, 0};
    d->dimLine = {0, 10, 0};
    Add(std::move(d), kDims);
    for (const Planted& p : row.dots)
        Plant(p);
    const drawcheck::SectionDots dots = drawcheck::CountSectionDots(db, row.page);
    EXPECT_EQ(dots.bars, row.bars);
    EXPECT_EQ(dots.unbilled, row.unbilled);
}

INSTANTIATE_TEST_SUITE_P(Dots, BarDotsTest, ::testing::ValuesIn(kRows), RowName());

} // namespace
