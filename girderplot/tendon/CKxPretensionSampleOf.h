#pragma once
// A tendon detail sheet on the base `Base` over its tendon table `Sheet`,
// with its detail parameters as one record `P`: each default written once in
// P, P::Scale scaling the lengths and P::Cleared every parameter 0.
#include "CKxPretensionSample.h"

#include <utility>

GIRDERPLOT_BEGIN_NAMESPACE

template <class Base, class P, class Sheet>
class CKxPretensionSampleOf : public Base
{
public:
    using Param = P;

    void ParamInit() { m_p = {}; }
    void ParamCopy(const CKxPretensionSampleOf& src) { m_p = src.m_p; }
    void ParamClear() { m_p = P::Cleared(); }
    virtual void ParamScale(double factor) { m_p.Scale(factor); }

    Sheet* const m_pSheet;
    P m_p;

protected:
    // `sheet` the family's tendon table in the tendon data; `args` go to Base.
    template <class... Args>
    explicit CKxPretensionSampleOf(Sheet CKxPretensionBundle::*sheet, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pSheet(&(this->m_Bundle.*sheet))
    {
    }
    ~CKxPretensionSampleOf() override { ParamClear(); }

    int GetBundleCount() const override { return m_pSheet->GetSize(); }
    CKxStrandBundle& GetBundle(int index) override { return m_pSheet->m_aBundle[index]; }
    void ResetParam(double factor) override
    {
        ParamInit();
        ParamScale(factor);
    }
};

GIRDERPLOT_END_NAMESPACE
