#pragma once
// Paper-space viewport: a window on the sheet (centre, width, height in sheet
// units) showing the model around a view centre at a scale.
#include "Entity.h"

namespace cadhost {

class ViewportEntity : public Entity
{
public:
    ViewportEntity() : Entity(ObjectType::Viewport) {}

    Point3 centerPoint() const { return m_center; }
    void setCenterPoint(Point3 p) { m_center = p; }
    double width() const { return m_width; }
    void setWidth(double w) { m_width = w; }
    double height() const { return m_height; }
    void setHeight(double h) { m_height = h; }
    Point3 viewCenter() const { return m_viewCenter; }
    void setViewCenter(Point3 p) { m_viewCenter = p; }
    Point3 viewTarget() const { return m_viewTarget; }
    void setViewTarget(Point3 p) { m_viewTarget = p; }
    // Model units shown over the viewport's height.
    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double h) { m_viewHeight = h; }
    // Sheet units per model unit.
    double customScale() const { return m_viewHeight > 0.0 ? m_height / m_viewHeight : 1.0; }
    void setCustomScale(double s);
    double twistAngle() const { return m_twist; }
    void setTwistAngle(double a) { m_twist = a; }
    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }
    bool isLocked() const { return m_locked; }
    void setLocked(bool on) { m_locked = on; }
    ObjectId nonRectClipEntityId() const { return m_clip; }
    void setNonRectClipEntityId(ObjectId id) { m_clip = id; }
    bool isNonRectClipOn() const { return m_clipOn; }
    void setNonRectClipOn(bool on) { m_clipOn = on; }
    // 1 marks the overall viewport of a layout (the sheet itself).
    int number() const { return m_number; }
    void setNumber(int n) { m_number = n; }

    Extents3 geomExtents(const Database& db) const override;
    void transformBy(const Matrix3& m) override;
    std::unique_ptr<Entity> clone() const override;
    void remapIds(const IdMap& map) override;
    const char* dxfType() const override { return "VIEWPORT"; }
    void writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const override;

private:
    Point3 m_center;
    double m_width = 0.0;
    double m_height = 0.0;
    Point3 m_viewCenter;
    Point3 m_viewTarget;
    double m_viewHeight = 1.0;
    double m_twist = 0.0;
    ObjectId m_clip;
    int m_number = 2;
    bool m_on = false;
    bool m_locked = false;
    bool m_clipOn = false;
};

} // namespace cadhost
