#pragma once
// Where each tendon lies across the box: four lists of tendon keys (outside
// a side web, inside a side web, at a middle web, at a box cell's centre).
#include "CArray.h"
#include "CKxDataOperator.h"

class CKxStrandKeySheet : public CKxDataOperator
{
public:
    // Locations that HasKey reports.
    enum KeyLocation
    {
        SideWebOut = 0,
        MidWeb = 1,
        SideWebInner = 2,
        BoxCenter = 3
    };

    CKxStrandKeySheet();
    // The same as a default sheet assigned from src.

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxStrandKeySheet& src) { *this = src; }
    // Empties the lists and fills them with the default keys.
    void InitData();
    // Each appends the default keys of its list.
    void FillSideWebOut();
    void FillMidWeb();
    void FillSideWebInner();
    void FillBoxCenter();

    // Index of the last occurrence of key in one list; -1 when absent.
    int FindSideWebOutKey(int key) const { return FindKey(key, &m_aSideWebOut); }
    int FindSideWebInnerKey(int key) const { return FindKey(key, &m_aSideWebInner); }
    int FindMidWeb(int key) const { return FindKey(key, &m_aMidWeb); }
    int FindBoxCenter(int key) const { return FindKey(key, &m_aBoxCenter); }
    // The location of a tendon: outer list first, the middle-web list only
    // when midWeb is set, then the inner and the centre lists. Null pointers
    // are not written; nothing is written when the key is absent.
    bool HasKey(int key, bool midWeb, int* location, int* index) const;

    CArray<int, int> m_aSideWebOut;
    CArray<int, int> m_aSideWebInner;
    CArray<int, int> m_aMidWeb;
    CArray<int, int> m_aBoxCenter;

protected:
    static int FindKey(int key, const CArray<int, int>* list);
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
