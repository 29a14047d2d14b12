#include "SteelDrawingTestUtil.h"

#include "SymbolRecords.h"

#include <cmath>

namespace steeltest {

void SteelDrawingTest::SetUp()
{
    DrawTest::SetUp();
    m_doc.m_dViewScale[0] = 20.0;
    m_doc.InitDocumentCondition(1, CKdEnum::UnitMM);
    MakeDimStyle(1, true, 2.5);
}

CString SteelDrawingTest::layerOf(const CKdObjectId& id) const
{
    const cadhost::Entity* e = open<cadhost::Entity>(id);
    if (!e)
        return CString();
    const auto* layer = db().open<cadhost::LayerRecord>(e->layerId());
    return layer ? layer->name() : CString();
}

testing::AssertionResult Near(const cadhost::Point3& actual, double x, double y, double tol)
{
    if (std::fabs(actual.x - x) <= tol && std::fabs(actual.y - y) <= tol)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << x << ", " << y
                                       << ")";
}

} // namespace steeltest
