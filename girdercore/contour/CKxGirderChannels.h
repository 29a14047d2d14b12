#pragma once
// One manhole (人洞) through a cross beam or diaphragm. Metres. The top and
// bottom forms size the outline's corners (see Style).
#include "CKxDataOperator.h"

class CKxGirderChannels : public CKxDataOperator
{
public:
    // Corner form: 1 chamfer m_dChopWidth x m_dChopHeigh, 2 rise
    // m_dStyle2Rise, 3 rise m_dWidth / 2, 4 rise m_dStyle4Rise; 0 and any
    // other value no corner.
    enum Style { StyleNone = 0, StyleChamfer = 1, StyleRise2 = 2, StyleHalfWidth = 3, StyleRise4 = 4 };

    CKxGirderChannels() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxGirderChannels& src) { *this = src; }

    // Checks the sizes whatever m_iExist says.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // The six lengths; forms and the exists flag stay.
    void ParamScale(double factor) override;

    int m_iTopStyle = StyleChamfer;
    int m_iBotStyle = StyleChamfer;
    double m_dWidth = 1.0;
    double m_dHeigh = 1.0;
    double m_dChopWidth = 0.2;
    double m_dChopHeigh = 0.2;
    double m_dStyle2Rise = 0.2;
    double m_dStyle4Rise = 0.25;
    int m_iExist = 1;

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
