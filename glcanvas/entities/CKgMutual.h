#pragma once
// The feedback interface through which a view window reports mouse moves,
// prompts and the results of its distance and coordinate queries to the
// program. A program derives from it and overrides what it needs; the base
// formats the measuring texts with the view's regulate decimals and hands
// them to KgPrintf.
#include "CKmPoint3d.h"

#include <CString.h>

class CKgRegulate;
class CPoint;
// The view window; a class of the GUI toolkit, only passed through here.
class CWnd;

class CKgMutual
{
public:
    CKgMutual() = default;
    virtual ~CKgMutual() { m_regulate = nullptr; }

    // Called on every mouse move with the world point.
    virtual void KgMouseMove(const CKmPoint3d& point, CWnd* view) {}
    // Fills a status text for the pixel and world point; 0 (none) here.
    virtual int KgUpdateStatus(const CPoint& pixel, const CKmPoint3d& point, CWnd* view, CString& text) { return 0; }
    // Every prompt and message of the view, already prefixed "[视图]".
    virtual void KgPrintf(const CString& text) {}
    // The distance and its X and Y increments, each times factor, in the
    // distance decimals: two KgPrintf calls.
    virtual void KgGetDistanceString(const CKmPoint3d& p1, const CKmPoint3d& p2, double factor);
    // X and Y in the coordinate decimals, unscaled: one KgPrintf call.
    virtual void KgGetCoordinate(const CKmPoint3d& point);

    // The view's settings (not owned); null until a view sets them.
    void SetRegulate(CKgRegulate* regulate) { m_regulate = regulate; }
    CKgRegulate* Regulate() const { return m_regulate; }

private:
    CKgRegulate* m_regulate = nullptr;
};
