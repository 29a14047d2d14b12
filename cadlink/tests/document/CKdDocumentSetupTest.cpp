// Set-up of a drawing document: layers, text styles, arrow blocks and
// dimension styles in the host drawing.
#include "DocumentTestUtil.h"

using namespace doctest;

using DocumentSetup = DocumentTest;

TEST_F(DocumentSetup, FreshDocumentHoldsThePreset)
{
    EXPECT_EQ(m_doc.m_eUnit, 1);
    EXPECT_EQ(m_doc.m_objParamDocument.m_Layer[0].m_strName, CString(L"KW-图框"));
    EXPECT_TRUE(m_doc.m_objLayerId[0].IsNull());
}
