#include "DocumentTestUtil.h"

namespace doctest {

void DocumentTest::SetUpDocument(int precision, CKdEnum::Unit unit)
{
    m_doc.m_dViewScale[0] = 100.0;
    ASSERT_EQ(m_doc.InitDocumentCondition(precision, unit), 1);
}

} // namespace doctest
