#include "CKdEntAppend.h"
#include "CKdObjectId.h"
#include "CKdParamConvert.h"

#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <gtest/gtest.h>

TEST(ObjectId, NullAndExistAreOpposite)
{
    CKdObjectId id;
    EXPECT_TRUE(id.IsNull());
    EXPECT_FALSE(id.IsExit());
    id = cadhost::ObjectId(42);
    EXPECT_TRUE(id.IsExit());
    CKdObjectId copy;
    copy = CKdObjectId();
    EXPECT_TRUE(copy.IsNull());
    copy = id;
    EXPECT_EQ(copy.ConvertTo(), cadhost::ObjectId(42));
    copy = 0u;
    EXPECT_TRUE(copy.IsNull());
    id.SetNull();
    EXPECT_TRUE(id.IsNull());
}

TEST(EntAppend, DefaultsAndReset)
{
    CKdEntAppend a;
    EXPECT_EQ(a.m_iColorIndex, -1);
    EXPECT_TRUE(a.m_idLayer.IsNull());
    a.m_iColorIndex = 3;
    a.m_idBlock = cadhost::ObjectId(7);
    const CKdEntAppend b = a;
    EXPECT_EQ(b.m_idBlock.ConvertTo(), cadhost::ObjectId(7));
    a.SetNull();
    EXPECT_EQ(a.m_iColorIndex, -1);
    EXPECT_TRUE(a.m_idBlock.IsNull());
}

struct AlignCase
{
    int align;
    int horz;
    int vert;
};

class TextModes : public ::testing::TestWithParam<AlignCase>
{
};

TEST_P(TextModes, AlignmentToHostModes)
{
    int h = -9, v = -9, att = -9;
    EXPECT_EQ(CKdParamConvert::ToTextMode(GetParam().align, h, v), 1);
    EXPECT_EQ(CKdParamConvert::ToAttachment(GetParam().align, att), 1);
    EXPECT_EQ(h, GetParam().horz);
    EXPECT_EQ(v, GetParam().vert);
    EXPECT_EQ(att, GetParam().horz == -9 ? -9 : GetParam().align);
}

INSTANTIATE_TEST_SUITE_P(Align, TextModes,
                         ::testing::Values(AlignCase{1, 0, 3}, AlignCase{2, 1, 3}, AlignCase{3, 2, 3},
                                           AlignCase{4, 0, 2}, AlignCase{5, 1, 2}, AlignCase{6, 2, 2},
                                           AlignCase{7, 0, 1}, AlignCase{8, 1, 1}, AlignCase{9, 2, 1},
                                           AlignCase{0, -9, -9}, AlignCase{10, -9, -9}));

TEST(ParamConvert, ArraysRoundTrip)
{
    CArray<CKmPoint3d, CKmPoint3d&> points, back;
    std::vector<cadhost::Point3> host{{9, 9, 9}};
    CKdParamConvert::ToAcGePointArray(points, host);
    EXPECT_TRUE(host.empty());
    CKmPoint3d a(1, 2, 3), b(4, 5, 6);
    points.Add(a);
    points.Add(b);
    CKdParamConvert::ToAcGePointArray(points, host);
    CKdParamConvert::ToCKmPointArray(host, back);
    EXPECT_EQ(back, points);

    const auto list = CKdParamConvert::ToPointResbuf(points);
    ASSERT_TRUE(list && list->next);
    EXPECT_EQ(list->restype, 5009);
    EXPECT_EQ(list->next->point.z, 6.0);
    EXPECT_EQ(list->next->next, nullptr);
    EXPECT_EQ(CKdParamConvert::ToPointResbuf(std::vector<cadhost::Point3>{}), nullptr);
}

TEST(ParamConvert, MatrixKeepsRowsAndColumns)
{
    const CKmMatrix3d m = CKmMatrix3d::Translation(CKmVector3d(1, 2, 3));
    const cadhost::Matrix3 h = CKdParamConvert::ToAcGeMatrix3d(m);
    const cadhost::Point3 p = h.apply({1, 1, 1});
    EXPECT_EQ(p.x, 2.0);
    EXPECT_EQ(p.y, 3.0);
    EXPECT_EQ(p.z, 4.0);
    const CKmExtents3d e = CKdParamConvert::ToCKmExtents3d(cadhost::Extents3({0, 0, 0}, {2, 3, 4}));
    EXPECT_EQ(e.MaxPoint(), CKmPoint3d(2, 3, 4));
}
