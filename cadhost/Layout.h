#pragma once
// A layout: model space or one paper-space sheet with its block record, tab
// order, paper size and plot margins (millimetres on the sheet).
#include "DbObject.h"

#include <CString.h>

namespace cadhost {

class Layout : public DbObject
{
public:
    Layout() : DbObject(ObjectType::Layout) {}
    using TypeTag = Layout;
    static bool hasType(ObjectType t) { return t == ObjectType::Layout; }

    const CString& name() const { return m_name; }
    ObjectId blockRecordId() const { return m_block; }
    int tabOrder() const { return m_tabOrder; }
    void setTabOrder(int order) { m_tabOrder = order; }
    bool isModel() const { return m_model; }
    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }
    void setPaperSize(double w, double h)
    {
        m_paperWidth = w;
        m_paperHeight = h;
    }
    // Unprintable margins: left, bottom, right, top.
    void getPlotPaperMargins(double& left, double& bottom, double& right, double& top) const
    {
        left = m_margins[0];
        bottom = m_margins[1];
        right = m_margins[2];
        top = m_margins[3];
    }
    void setPlotPaperMargins(double left, double bottom, double right, double top)
    {
        m_margins[0] = left;
        m_margins[1] = bottom;
        m_margins[2] = right;
        m_margins[3] = top;
    }
    // The overall viewport that shows the sheet (paper layouts only).
    ObjectId overallViewportId() const { return m_overallViewport; }

private:
    friend class Database;
    CString m_name;
    ObjectId m_block;
    ObjectId m_overallViewport;
    int m_tabOrder = 1;
    bool m_model = false;
    double m_paperWidth = 420.0;
    double m_paperHeight = 297.0;
    double m_margins[4] = {7.5, 20.0, 7.5, 20.0};
};

} // namespace cadhost
