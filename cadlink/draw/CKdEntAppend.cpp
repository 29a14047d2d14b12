#include "CKdEntAppend.h"

CKdEntAppend::~CKdEntAppend()
{
    SetNull();
}

void CKdEntAppend::SetNull()
{
    m_iColorIndex = -1;
    m_idLayer.SetNull();
    m_idBlock.SetNull();
}
