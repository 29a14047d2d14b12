#include "CKxStrandSheet.h"

#include "CArchive.h"

// The loaders need the tendons' protected frame; a tendon stores itself
// through Serialize, which writes its version and then its payload.
template <typename Sheet, typename Bundle>
void CKxStrandSheetOf<Sheet, Bundle>::StoringOnVer01(CArchive& ar) const
{
    ar << m_aBundle.GetSize();
    for (int i = 0; i < m_aBundle.GetSize(); ++i)
        StoringMember(ar, m_aBundle[i]);
}

template <typename Sheet, typename Bundle>
int CKxStrandSheetOf<Sheet, Bundle>::LoadingOnVer01(CArchive& ar)
{
    m_aBundle.RemoveAll();
    int count = 0;
    ar >> count;
    Bundle working;
    for (int i = 0; i < count; ++i)
    {
        LoadingMember(ar, working);
        m_aBundle.Add(working);
    }
    return 1;
}

template class CKxStrandSheetOf<CKxTopStrandSheet, CKxTopBundle>;
template class CKxStrandSheetOf<CKxWebStrandSheet, CKxWebBundle>;
template class CKxStrandSheetOf<CKxSideTStrandSheet, CKxSideTBundle>;
template class CKxStrandSheetOf<CKxMidTStrandSheet, CKxMidTBundle>;
template class CKxStrandSheetOf<CKxSideBStrandSheet, CKxSideBBundle>;
template class CKxStrandSheetOf<CKxMidBStrandSheet, CKxMidBBundle>;

namespace
{
template <typename Bundle>
void SetIdentity(Bundle& b, int key, int number, int section, int num)
{
    b.SetBundleKey(key);
    b.SetBundleNum(number);
    b.m_iSectionNum = section;
    b.SetNum(num);
}
} // namespace

void CKxTopStrandSheet::InitData()
{
    m_aBundle.RemoveAll();
    CKxTopBundle b;
    struct Row
    {
        int vert; // 0 line, 1 anti-Z, 2 down bend
        double v[5];
        int plan; // 0 line, 1 anti-Z right
        double p[5];
        int num;
    };
    const double antiZ1[5] = {0.16, 0.18, 8.0, 7.0, 1.5};
    const Row rows[] = {
        {1, {0.34, 0.07, 8.0, 5.0, 1.5}, 0, {0.05}, 4},
        {1, {0.16, 0.18, 8.0, 7.0, 1.5}, 0, {0.05}, 2},
        {1, {0.16, 0.18, 8.0, 7.0, 1.5}, 0, {0.05}, 2},
        {0, {0.34}, 1, {0.3, 0.25, 8.0, 7.0, 1.5}, 4},
        {0, {0.34}, 1, {0.48, 0.43, 8.0, 7.0, 2.0}, 2},
        {0, {0.34}, 1, {0.48, 0.43, 8.0, 7.0, 2.0}, 2},
        {0, {0.34}, 1, {0.66, 0.61, 8.0, 7.0, 2.0}, 4},
        {0, {0.34}, 1, {0.84, 0.79, 8.0, 7.0, 2.0}, 4},
        {1, {antiZ1[0], antiZ1[1], antiZ1[2], antiZ1[3], antiZ1[4]}, 1, {0.3, 0.25, 8.0, 7.0, 2.0}, 4},
        {1, {antiZ1[0], antiZ1[1], antiZ1[2], antiZ1[3], antiZ1[4]}, 1, {0.48, 0.43, 8.0, 7.0, 2.5}, 2},
        {1, {antiZ1[0], antiZ1[1], antiZ1[2], antiZ1[3], antiZ1[4]}, 1, {0.48, 0.43, 8.0, 7.0, 3.0}, 2},
        {1, {antiZ1[0], antiZ1[1], antiZ1[2], antiZ1[3], antiZ1[4]}, 1, {0.66, 0.61, 8.0, 7.0, 3.0}, 2},
        {1, {antiZ1[0], antiZ1[1], antiZ1[2], antiZ1[3], antiZ1[4]}, 1, {0.66, 0.61, 8.0, 7.0, 3.0}, 2},
        {1, {antiZ1[0], antiZ1[1], antiZ1[2], antiZ1[3], antiZ1[4]}, 1, {0.84, 0.79, 8.0, 7.0, 3.0}, 2},
        {2, {0.16, 0.74, 8.0, 15.0}, 1, {0.84, 0.44, 8.0, 7.0, 2.7}, 2},
    };
    for (int i = 0; i < 15; ++i)
    {
        const Row& r = rows[i];
        SetIdentity(b, 1001 + i, i < 14 ? i + 1 : 100, i < 14 ? i + 1 : 14, r.num);
        if (r.vert == 0)
            b.SetVParamLine(r.v[0]);
        else if (r.vert == 1)
            b.SetVParamAntiZ(r.v[0], r.v[1], r.v[2], r.v[3], r.v[4]);
        else
            b.SetVParamDown1Bend(r.v[0], r.v[1], r.v[2], r.v[3]);
        if (r.plan == 0)
        {
            b.SetPStrandStyle(CKxStrandParallelData::ParallelLine);
            b.SetPParamLine(r.p[0]);
        }
        else
        {
            b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
            b.SetPParamAntiZR(r.p[0], r.p[1], r.p[2], r.p[3], r.p[4]);
        }
        if (i == 14)
            b.SetReserved(0.6);
        m_aBundle.Add(b);
    }
}

void CKxWebStrandSheet::InitData()
{
    m_aBundle.RemoveAll();
    CKxWebBundle b;
    const double v[12][4] = {{1.06, 3.54, 6.0, 55.0},  {0.88, 3.42, 10.0, 35.0}, {0.7, 3.3, 10.0, 25.0},
                             {0.52, 3.18, 10.0, 25.0}, {0.34, 3.06, 10.0, 25.0}, {0.16, 2.94, 10.0, 25.0},
                             {1.06, 1.74, 10.0, 25.0}, {0.88, 1.62, 10.0, 25.0}, {0.7, 1.5, 10.0, 25.0},
                             {0.52, 1.38, 10.0, 20.0}, {0.34, 1.26, 10.0, 20.0}, {0.16, 1.14, 10.0, 20.0}};
    for (int i = 0; i < 12; ++i)
    {
        SetIdentity(b, 2001 + i, i + 1, i + 1, 2);
        b.SetVParamDown1Bend(v[i][0], v[i][1], v[i][2], v[i][3]);
        b.SetPStrandStyle(CKxStrandParallelData::ParallelLine);
        b.SetPParamLine(i < 6 ? 0.5 : 0.3);
        m_aBundle.Add(b);
    }
}

void CKxSideTStrandSheet::InitData()
{
    m_aBundle.RemoveAll();
    CKxSideTBundle b;
    b.SetVParamDown2Bend(0.4, 8.0, 10.0, 0.54, 8.0, 15.0);
    SetIdentity(b, 3001, 1, 9, 2);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
    b.SetPParamAntiZR(1.58, 0.4, 8.0, 7.0, 1.5);
    m_aBundle.Add(b);
    SetIdentity(b, 3002, 2, 8, 2);
    b.SetPParamAntiZR(1.18, 0.2, 8.0, 7.0, 1.5);
    m_aBundle.Add(b);
    SetIdentity(b, 3003, 3, 7, 2);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelLine);
    b.SetPParamLine(0.78);
    m_aBundle.Add(b);
}

void CKxMidTStrandSheet::InitData()
{
    m_aBundle.RemoveAll();
    CKxMidTBundle b;
    SetIdentity(b, 4001, 1, 13, 2);
    b.SetVParamDown1Bend(0.16, 0.54, 8.0, 15.0);
    b.SetPStrandStyle(CKxStrandParallelData::ParallelLine);
    b.SetPParamLine(1.18);
    m_aBundle.Add(b);
}

void CKxSideBStrandSheet::InitData()
{
    m_aBundle.RemoveAll();
    CKxSideBBundle b;
    struct Row
    {
        int number, section;
        double v[7]; // E8, E1, E2, E3, E5, E6, E7
        int plan;
        double p[9];
    };
    using P = CKxStrandParallelData;
    const Row rows[] = {
        {1, 10, {0.15, 0.4, 8.0, 6.0, 0.45, 8.0, 15.0}, P::ParallelAntiZR, {1.1, 0.12, 8.0, 5.0, 3.5}},
        {2, 9, {0.15, 0.4, 8.0, 6.0, 0.45, 8.0, 15.0}, P::ParallelStepBend, {0.7, 0.32, 8.0, 7.0, 3.5, 0.2, 8.0, 5.0, 3.0}},
        {3, 8, {0.15, 0.4, 8.0, 6.0, 0.45, 8.0, 15.0}, P::ParallelStepBend,
         {0.3, 0.54, 8.0, 7.0, 3.5, 0.38, 8.0, 10.0, 3.0}},
        {4, 7, {0.15, 0.905, 8.0, 6.0, 0.45, 8.0, 15.0}, P::ParallelStepBend,
         {0.3, 0.36, 8.0, 7.0, 8.5, 0.56, 8.0, 10.0, 3.0}},
        {5, 6, {0.15, 1.48, 8.0, 6.0, 0.45, 8.0, 15.0}, P::ParallelStepBend,
         {0.3, 0.18, 8.0, 7.0, 14.0, 0.74, 8.0, 10.0, 3.0}},
        {6, 5, {0.15, 2.191, 8.0, 6.0, 0.45, 8.0, 15.0}, P::ParallelAntiZL, {0.3, 0.92, 8.0, 10.0, 3.0}},
        {100, 4, {7.14, 0.65, 8.0, 15.0, 0.45, 8.0, 15.0}, P::ParallelAntiZL, {1.42, -0.2, 8.0, 5.0, 2.5}},
    };
    for (int i = 0; i < 7; ++i)
    {
        const Row& r = rows[i];
        SetIdentity(b, 5001 + i, r.number, r.section, 2);
        b.SetVParamUpward2Bend(r.v[0], r.v[1], r.v[2], r.v[3], r.v[4], r.v[5], r.v[6]);
        b.SetPStrandStyle(r.plan);
        if (r.plan == P::ParallelAntiZR)
            b.SetPParamAntiZR(r.p[0], r.p[1], r.p[2], r.p[3], r.p[4]);
        else if (r.plan == P::ParallelAntiZL)
            b.SetPParamAntiZL(r.p[0], r.p[1], r.p[2], r.p[3], r.p[4]);
        else
            b.SetPParamStepBend(r.p[0], r.p[1], r.p[2], r.p[3], r.p[4], r.p[5], r.p[6], r.p[7], r.p[8]);
        m_aBundle.Add(b);
    }
}

void CKxMidBStrandSheet::InitData()
{
    m_aBundle.RemoveAll();
    CKxMidBBundle b;
    b.SetVParamUpward1Bend(0.45, 8.0, 15.0);
    struct Row
    {
        int key, number, section, num;
        bool antiZ;
        double p[5];
    };
    const Row rows[] = {
        {6001, 1, 13, 2, false, {1.22}},
        {6011, 1, 13, 2, false, {0.82}},
        {6002, 2, 12, 4, false, {1.02}},
        {6003, 3, 11, 2, true, {1.6, 0.38, 8.0, 10.0, 3.0}},
        {6004, 4, 10, 2, true, {0.84, 0.38, 8.0, 10.0, 3.0}},
        {6005, 5, 9, 4, true, {1.78, 0.36, 8.0, 10.0, 3.0}},
        {6006, 6, 8, 4, true, {1.96, 0.54, 8.0, 10.0, 3.0}},
        {6007, 7, 7, 2, true, {2.14, 0.92, 8.0, 10.0, 3.0}},
        {6008, 8, 6, 2, true, {2.23, -0.92, 8.0, 10.0, 3.0}},
        {6009, 9, 5, 2, true, {2.32, 1.1, 8.0, 10.0, 3.0}},
        {6019, 9, 5, 2, true, {1.92, 1.1, 8.0, 10.0, 3.0}},
        {6010, 100, 4, 2, true, {2.5, 1.28, 8.0, 10.0, 3.0}},
    };
    for (const Row& r : rows)
    {
        SetIdentity(b, r.key, r.number, r.section, r.num);
        if (r.antiZ)
        {
            b.SetPStrandStyle(CKxStrandParallelData::ParallelAntiZR);
            b.SetPParamAntiZR(r.p[0], r.p[1], r.p[2], r.p[3], r.p[4]);
        }
        else
        {
            b.SetPStrandStyle(CKxStrandParallelData::ParallelLine);
            b.SetPParamLine(r.p[0]);
        }
        m_aBundle.Add(b);
    }
}
