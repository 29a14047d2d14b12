#pragma once
// The stirrups of a section: a row of n point bars (1 to 50, numbered from
// the left) and up to 10 stirrups, each enclosing the bars from its start to
// its end (0-based bar indexes, start before end). Held alike by the stirrup
// combo, the layout dialog and the section view.
#include "CString.h"

class CKuHoopSet
{
public:
    static constexpr int kMaxBars = 50;
    static constexpr int kMaxHoops = 10;

    // Refused (false, nothing changed) outside 1-50.
    bool SetPBCount(int count);
    int GetPBCount() const { return m_nPBCount; }
    // Copies the first n states in or out (n = the bar count).
    void SetPBStatus(const int* states);
    void GetPBStatus(int* states) const;
    int GetPBState(int bar) const { return m_PBStatus[bar]; }

    // Copies count stirrups in; a count outside 0-10 is refused (false).
    bool SetHoop(const int* starts, const int* ends, int count);
    void GetHoop(int* starts, int* ends, int& count) const;
    int GetHoopCount() const { return m_hoopCount; }
    int GetStart(int hoop) const { return m_hoopStart[hoop]; }
    int GetEnd(int hoop) const { return m_hoopEnd[hoop]; }

    void SetXmlPath(const CString& path) { m_xmlPath = path; }
    const CString& GetXmlPath() const { return m_xmlPath; }

    // The first stirrup other than except with this start and end; -1 when
    // none.
    int Find(int start, int end, int except = -1) const;
    bool IsFull() const { return m_hoopCount >= kMaxHoops; }
    // Appends; false when the set is full.
    bool Add(int start, int end);
    void Modify(int hoop, int start, int end);
    // Removes one stirrup, moving the later ones down.
    void Delete(int hoop);
    void Clear() { m_hoopCount = 0; }
    // Orders the stirrups by start, then end.
    void Sort();

    // The stirrup set only (bar count, stirrups); states and path travel too.
    friend bool operator==(const CKuHoopSet& a, const CKuHoopSet& b);

private:
    int m_nPBCount = 0;
    int m_PBStatus[kMaxBars] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int m_hoopStart[kMaxHoops] = {};
    int m_hoopEnd[kMaxHoops] = {};
    int m_hoopCount = 0;
    CString m_xmlPath;
};
