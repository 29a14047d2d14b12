#pragma once
// Concrete grade of the whole bridge (混凝土标号) as its C-number: 15 for C15
// up to 80 for C80 in steps of 5.
#include "CKxDataOperator.h"

class CKxConcrete : public CKxDataOperator
{
public:
    CKxConcrete() = default;

    // Both give grade 15.
    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxConcrete& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    // A grade is not a length: nothing changes.
    void ParamScale(double factor) override;

    // The grade when it is one of 15, 20, ..., 80, else 0.
    int GetConcreteGrade() const;

    int m_iGrade = 15; // C-number

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
