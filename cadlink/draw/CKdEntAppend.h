#pragma once
// Optional appearance overrides of a new entity: colour index (negative: the
// host's default; 0 by block, 256 by layer), layer, and the block record that
// receives it (null: the current space).
#include "CKdObjectId.h"

class CKdEntAppend
{
public:
    CKdEntAppend() = default;
    CKdEntAppend(const CKdEntAppend& other) = default;
    CKdEntAppend& operator=(const CKdEntAppend& other) = default;
    virtual ~CKdEntAppend();

    void SetNull();

    int m_iColorIndex = -1;
    CKdObjectId m_idLayer;
    CKdObjectId m_idBlock;
};
