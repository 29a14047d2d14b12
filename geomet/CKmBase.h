#pragma once
// Polymorphic root of the geometry library's value and toolbox classes.

class CKmBase
{
public:
    CKmBase() = default;
    CKmBase(const CKmBase&) = default;
    CKmBase& operator=(const CKmBase&) = default;
    virtual ~CKmBase();
};
