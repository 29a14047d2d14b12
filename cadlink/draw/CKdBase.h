#pragma once
// Data-less root of the internal classes of the CAD entity access layer.
class CKdBase
{
public:
    CKdBase() = default;
    CKdBase(const CKdBase&) = default;
    CKdBase& operator=(const CKdBase&) = default;
    virtual ~CKdBase() = default;
};
