#pragma once
// The whole design of one girder: the general, contour, reinforcement and
// prestressing parts, and the checks that only the whole project can make
// (span closure, room for the bearing meshes, the slab's varying length,
// manholes within their cells).
#include "CKxContour.h"
#include "CKxDataOperator.h"
#include "CKxGeneral.h"
#include "CKxPretensionBundle.h"
#include "CKxSteel.h"

class CKxProject : public CKxDataOperator
{
public:
    CKxProject() = default;
    ~CKxProject() override;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxProject& src) { *this = src; }

    // The project's own span and bearing checks first, then the parts'
    // messages with the manholes after the contour's, then the tolerant span
    // check, the slab's varying length and the views that fit no page.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Every part in member order; the project has no lengths of its own.
    void ParamScale(double factor) override;
    // Adjusts the contour part; returns 1.
    int AutoAdjust();

    CKxGeneral m_General;
    CKxContour m_Contour;
    CKxSteel m_Steel;
    CKxPretensionBundle m_Pretension;

protected:
    // The text form holds the general, contour and reinforcement parts; the
    // prestressing part has none.
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
