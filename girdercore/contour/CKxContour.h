#pragma once
// Contour part of a project: everything that fixes the concrete shape of
// the girder, as sixteen member objects stored in their version frames.
// After reading it copies the cross-section's web slope and the web-width
// mode into the members that hold them unstored and sizes the web tables
// to the segmentation.
#include "CKxAirVent.h"
#include "CKxBasePlateThick.h"
#include "CKxBeamDepth.h"
#include "CKxBoxGriderSection.h"
#include "CKxCheckHole.h"
#include "CKxDataOperator.h"
#include "CKxDripChannel.h"
#include "CKxExpaJointRabet.h"
#include "CKxGirderChannels.h"
#include "CKxLongitudinalStag.h"
#include "CKxMidSpanDiaphragm.h"
#include "CKxSideSpanCast.h"
#include "CKxWebWidth.h"
#include "CKxWeepHole.h"
#include "CKxZeroBlock.h"

class CKxContour : public CKxDataOperator
{
public:
    // Manholes in index order.
    enum Channel { ChannelGirderEnd = 0, ChannelZeroBlock = 1, ChannelMidSpan = 2, ChannelCount = 3 };

    CKxContour() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxContour& src) { *this = src; }

    // The members' messages, then the checks across members.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Every member in member order.
    void ParamScale(double factor) override;

    // Hands the laws the length of their varying zone and fills the web
    // tables over the segmentation. Returns 1.
    int InitModulus();
    // The same with the laws' InitModulusExtend (an equation law becomes
    // mode 1). Returns 1.
    int InitModulusExtend();
    // Web table entry n = segment count made non-zero, and flange and cell
    // chamfer pairs with one zero value set to 0 x 0. Returns 1.
    int AutoAdjust();

    // Length handed to the depth law and to the slab law.
    double GetDepthVaryLength() const;
    double GetPlateVaryLength() const;

    CKxLongitudinalStag m_LongitudinalStag;
    CKxExpaJointRabet m_ExpaJointRabet;
    CKxBeamDepth m_BeamDepth;
    CKxBasePlateThick m_BasePlateThick;
    CKxBoxGriderSection m_BoxGriderSection;
    CKxWebWidth m_WebWidth;
    CKxSideSpanCast m_SideSpanCast;
    CKxZeroBlock m_ZeroBlock;
    CKxAirVent m_AirVent;
    CKxWeepHole m_WeepHole;
    CKxCheckHole m_CheckHole;
    CKxDripChannel m_DripChannel;
    CKxGirderChannels m_GirderChannels[ChannelCount];
    CKxMidSpanDiaphragm m_MidSpanDiaphragm;

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    // Both loaders read into a copy and take it only when it is whole: a
    // segmentation whose web tables would need more than their 30 points is
    // refused with CArchiveException(badSchema).
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;

private:
    template <typename Archive>
    void StoreMembers(Archive& ar) const;
    template <typename Archive>
    void LoadMembers(Archive& ar);
    // The steps after reading: unstored copies, point count, slab equation.
    void KeepInStep();
};
