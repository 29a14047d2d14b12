#pragma once
// Tendon sheets: the ordered list of all tendons of one kind, filled with
// a default layout when new. One family: CKxStrandSheetOf holds what the six
// sheets share; each sheet adds its default tendons.
#include "CArray.h"
#include "CKxDataOperator.h"
#include "CKxMidBBundle.h"
#include "CKxMidTBundle.h"
#include "CKxSideBBundle.h"
#include "CKxSideTBundle.h"
#include "CKxTopBundle.h"
#include "CKxWebBundle.h"

class CKxStrandSpecifications;

template <typename Sheet, typename Bundle>
class CKxStrandSheetOf : public CKxDataOperator
{
public:
    using BundleType = Bundle;

    // Version 1 and the default tendons.
    void ParamInit()
    {
        m_iVersion = 1;
        static_cast<Sheet*>(this)->InitData();
    }
    // Version 1 and no tendon.
    void ParamClear()
    {
        m_iVersion = 1;
        m_aBundle.RemoveAll();
    }
    // Copies every tendon; the copies carry no references.
    void ParamCopy(const CKxStrandSheetOf& src) { *this = src; }

    int Add(const Bundle& bundle) { return m_aBundle.Add(bundle); }
    // Refuses an index outside the array (returns 0, nothing removed).
    int RemoveAt(int index)
    {
        if (index < 0 || index >= m_aBundle.GetSize())
            return 0;
        m_aBundle.RemoveAt(index);
        return 1;
    }
    void RemoveAll() { m_aBundle.RemoveAll(); }
    int GetSize() const { return m_aBundle.GetSize(); }
    // Index of the last tendon with the key; -1 when none has it.
    int GetStrandIndex(int key) const
    {
        for (int i = m_aBundle.GetSize() - 1; i >= 0; --i)
            if (m_aBundle[i].GetBundleKey() == key)
                return i;
        return -1;
    }
    int SetSpecificationsData(CKxStrandSpecifications* specifications)
    {
        for (int i = 0; i < m_aBundle.GetSize(); ++i)
            m_aBundle[i].SetSpecifications(specifications);
        return 1;
    }
    int SetContourData(CKxProjectContour* contour)
    {
        for (int i = 0; i < m_aBundle.GetSize(); ++i)
            m_aBundle[i].SetContourData(contour);
        return 1;
    }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override
    {
        const int start = count;
        for (int i = 0; i < m_aBundle.GetSize(); ++i)
            m_aBundle[i].GetDataErrorInfo(messages, maxCount, count);
        return count - start;
    }
    void ParamScale(double factor) override
    {
        for (int i = 0; i < m_aBundle.GetSize(); ++i)
            m_aBundle[i].ParamScale(factor);
    }

    // The tendons in order; callers read and change them in place.
    CArray<Bundle, const Bundle&> m_aBundle;

protected:
    CKxStrandSheetOf() = default;
    CKxStrandSheetOf(const CKxStrandSheetOf& src) = default;
    CKxStrandSheetOf& operator=(const CKxStrandSheetOf& src) = default;

    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};

class CKxTopStrandSheet : public CKxStrandSheetOf<CKxTopStrandSheet, CKxTopBundle>
{
public:
    CKxTopStrandSheet() { InitData(); }
    // The 15 default tendons, keys 1001..1015.
    void InitData();
};

class CKxWebStrandSheet : public CKxStrandSheetOf<CKxWebStrandSheet, CKxWebBundle>
{
public:
    CKxWebStrandSheet() { InitData(); }
    // The 12 default tendons, keys 2001..2012.
    void InitData();
};

class CKxSideTStrandSheet : public CKxStrandSheetOf<CKxSideTStrandSheet, CKxSideTBundle>
{
public:
    CKxSideTStrandSheet() { InitData(); }
    // The 3 default tendons, keys 3001..3003.
    void InitData();
};

class CKxMidTStrandSheet : public CKxStrandSheetOf<CKxMidTStrandSheet, CKxMidTBundle>
{
public:
    CKxMidTStrandSheet() { InitData(); }
    // The default tendon 4001.
    void InitData();
};

class CKxSideBStrandSheet : public CKxStrandSheetOf<CKxSideBStrandSheet, CKxSideBBundle>
{
public:
    CKxSideBStrandSheet() { InitData(); }
    // The 7 default tendons, keys 5001..5007.
    void InitData();
};

class CKxMidBStrandSheet : public CKxStrandSheetOf<CKxMidBStrandSheet, CKxMidBBundle>
{
public:
    CKxMidBStrandSheet() { InitData(); }
    // The 12 default tendons, keys 6001..6011 and 6019.
    void InitData();
};
