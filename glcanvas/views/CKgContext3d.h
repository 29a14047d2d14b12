#pragma once
// Rendering context of the 3-D view: a GL context on a window's surface with
// the 3-D camera, depth test and optional lighting by one directional light.
#include "CKgCamera3d.h"
#include "CKgEnum.h"

#include <CPoint.h>

class CKgGlSurface;
class CKmExtents3d;

class CKgContext3d
{
public:
    // The surface is not owned and must outlive the context.
    explicit CKgContext3d(CKgGlSurface* window) : m_window(window) {}
    CKgContext3d(const CKgContext3d&) = default;
    CKgContext3d& operator=(const CKgContext3d&) = default;
    ~CKgContext3d() = default;

    // 1 without a window, 2 when the GL context cannot be made; 0.
    CKgEnum::ErrorStatus CreateContext();
    // Depth test, colour material and light 0 on the current GL context; the
    // light shines from the light position's direction, from the viewer
    // (0, 0, 1) while the position is the origin.
    void SetLightAndDepth();
    void SetEnableLight(bool on) { m_light = on; }
    bool GetEnableLight() const { return m_light; }
    void SetPtLight(CKmPoint3d point) { m_lightPosition = point; }
    CKmPoint3d GetPtLight() const { return m_lightPosition; }
    // Leaves the context current.
    void ResizeWindow(int width, int height);
    void Ready();
    void Finish();
    void MoveView(const CKmVector3d& pixels);
    void ZoomView(double factor, const CKmPoint3d& pixel);
    void ZoomAll(const CKmExtents3d& extents);
    // Ignores pan and rotation.
    CKmPoint3d GetViewPoint(CPoint pixel) const;
    CKgEnum::ErrorStatus GetBackgroundColor(int& colorIndex) const;
    CKgEnum::ErrorStatus SetBackgroundColor(int colorIndex);
    CKgCamera3d& Camera() { return m_camera; }
    const CKgCamera3d& Camera() const { return m_camera; }
    void MakeCurrent();
    void Release();

protected:
    void ClearBackground();

private:
    CKgCamera3d m_camera;
    CKgGlSurface* m_window = nullptr;
    bool m_light = false;
    CKmPoint3d m_lightPosition;
};
