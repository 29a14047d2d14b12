#pragma once
// A set-up document in a fresh host drawing whose bar-drawing operations the
// tests can call, and readers of the entities they make.
#include "DocumentTestUtil.h"

#include "CurveEntities.h"
#include "TextEntities.h"

namespace steeltest {

class SteelDocument : public doctest::TestDocument
{
public:
    using CKdDocument::DrawAlignSteelCode;
    using CKdDocument::DrawHoopSketch;
    using CKdDocument::DrawMirrorLeadersTo;
    using CKdDocument::DrawMirrorSteelCode;
    using CKdDocument::DrawParallelSteelCode;
    using CKdDocument::DrawPointBar;
    using CKdDocument::DrawSteel;
    using CKdDocument::DrawSteelCode;
    using CKdDocument::DrawSteelLeader;
};

class SteelDrawingTest : public drawtest::DrawTest
{
protected:
    // Set up in millimetres with one decimal, as tables and details do.
    void SetUp() override;

    template <class T>
    T* entity(const CKdObjectIdArray& ids, int i) const
    {
        return i < ids.GetSize() ? open<T>(ids[i]) : nullptr;
    }
    // The layer name of an entity.
    CString layerOf(const CKdObjectId& id) const;

    SteelDocument m_doc;
};

// Point equality within 1e-6 for the assertions.
testing::AssertionResult Near(const cadhost::Point3& actual, double x, double y, double tol = 1e-6);

} // namespace steeltest
