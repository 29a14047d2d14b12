// A long view cut at vertical lines into parts moved apart: lines and
// polylines cut, other entities with their part, a small one standing on a
// cut repeated on both sides, what drew before the mark left alone.
#include "DrawTestUtil.h"

#include "CKdStripCut.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include <algorithm>

using namespace drawtest;

namespace {

using StripCut = DrawTest;

std::vector<const cadhost::LineEntity*> Lines(cadhost::Database& db)
{
    std::vector<const cadhost::LineEntity*> lines;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId()))
        if (const auto* l = db.open<cadhost::LineEntity>(id))
            lines.push_back(l);
    return lines;
}

TEST_F(StripCut, LinesAreCutAndEveryPartMovesByItsOffset)
{
    CKdObjectId before;
    CKdDraw::CreateEntLine(CKmPoint3d(0, -5, 0), CKmPoint3d(100, -5, 0), &before);
    const CKdStripCut mark;
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0));
    ASSERT_EQ(mark.Cut({40.0, 70.0}, {CKmVector3d(0, 0, 0), CKmVector3d(100, 0, 0), CKmVector3d(200, 0, 0)},
                       CKdObjectIdArray(), CKdObjectIdArray()),
              1);
    std::vector<std::pair<double, double>> pieces;
    for (const cadhost::LineEntity* l : Lines(db()))
        if (l->startPoint().y == 0.0)
            pieces.emplace_back(l->startPoint().x, l->endPoint().x);
    std::sort(pieces.begin(), pieces.end());
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_DOUBLE_EQ(pieces[0].first, 0.0);
    EXPECT_DOUBLE_EQ(pieces[0].second, 40.0);
    EXPECT_DOUBLE_EQ(pieces[1].first, 140.0);
    EXPECT_DOUBLE_EQ(pieces[1].second, 170.0);
    EXPECT_DOUBLE_EQ(pieces[2].first, 270.0);
    EXPECT_DOUBLE_EQ(pieces[2].second, 300.0);
    // Drawn before the mark: left whole where it was.
    const auto* first = open<cadhost::LineEntity>(before);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->endPoint().x, 100.0);
}

TEST_F(StripCut, PolylineRunsBreakAtTheCutAndSmallEntitiesOnItRepeat)
{
    const CKdStripCut mark;
    const CKmPoint3d outline[] = {CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), CKmPoint3d(100, 10, 0),
                                  CKmPoint3d(0, 10, 0)};
    CKdDraw::CreateEntPolyline(outline, 4, true);
    CKdObjectId joint, inPart, number;
    CKdDraw::CreateEntLine(CKmPoint3d(50, 0, 0), CKmPoint3d(50, 10, 0), &joint);
    CKdDraw::CreateEntCircle(CKmPoint3d(80, 5, 0), 1.0, &inPart);
    CKdDraw::CreateEntText(L"7", CKmPoint3d(50, 12, 0), 2.0, 0.7, 0.0, CKdObjectId(), CKdEnum::AlignMiddleCenter,
                           &number);
    CKdObjectIdArray stay, drop;
    ASSERT_EQ(mark.Cut({50.0}, {CKmVector3d(0, 0, 0), CKmVector3d(100, 0, 0)}, stay, drop), 1);

    // The closed outline: two open runs, each three sides of its half.
    std::vector<std::pair<double, double>> runs;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        if (const auto* p = db().open<cadhost::PolylineEntity>(id)) {
            double x0 = 1e9, x1 = -1e9;
            for (int i = 0; i < p->numVerts(); ++i) {
                x0 = std::min(x0, p->pointAt(i).x);
                x1 = std::max(x1, p->pointAt(i).x);
            }
            EXPECT_FALSE(p->isClosed());
            runs.emplace_back(x0, x1);
        }
    std::sort(runs.begin(), runs.end());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_DOUBLE_EQ(runs[0].first, 0.0);
    EXPECT_DOUBLE_EQ(runs[0].second, 50.0);
    EXPECT_DOUBLE_EQ(runs[1].first, 150.0);
    EXPECT_DOUBLE_EQ(runs[1].second, 200.0);
    // The joint line on the cut and the number over it, on both sides.
    std::vector<double> jointX;
    for (const cadhost::LineEntity* l : Lines(db()))
        jointX.push_back(l->startPoint().x);
    std::sort(jointX.begin(), jointX.end());
    EXPECT_EQ(jointX, (std::vector<double>{50.0, 150.0}));
    EXPECT_EQ(count(cadhost::ObjectType::Text), 2);
    // A circle within the right part moves with it.
    EXPECT_DOUBLE_EQ(open<cadhost::CircleEntity>(inPart)->center().x, 180.0);
}

TEST_F(StripCut, StayingEntitiesKeepTheirPlaceAndDroppedOnesGo)
{
    const CKdStripCut mark;
    CKdObjectId title, overall;
    CKdDraw::CreateEntLine(CKmPoint3d(40, 20, 0), CKmPoint3d(60, 20, 0), &title);
    CKdDraw::CreateEntLine(CKmPoint3d(0, 30, 0), CKmPoint3d(100, 30, 0), &overall);
    CKdObjectIdArray stay, drop;
    stay.Add(title);
    drop.Add(overall);
    EXPECT_EQ(mark.Cut({50.0}, {CKmVector3d(), CKmVector3d()}, stay, drop), 1);
    EXPECT_EQ(mark.Cut({50.0}, {CKmVector3d()}, stay, drop), 0);
    const auto lines = Lines(db());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0]->startPoint().x, 40.0);
    EXPECT_DOUBLE_EQ(lines[0]->endPoint().x, 60.0);
}

} // namespace
