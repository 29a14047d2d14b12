#pragma once
// Orthographic camera of the 3-D view: view size, depth range and window
// size as the 2-D camera, plus a pan offset and rotations about x, y and z
// (degrees) applied to the model in that order.
#include "CKgEnum.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

class CKmExtents3d;
class CKmScale3d;

class CKgCamera3d
{
public:
    CKgCamera3d() = default;

    void InitCamera();
    // Not positive sizes change nothing; the vertical scale is kept.
    void ResizeWindow(int width, int height);
    // Sets the viewport to the window's pixel size and loads the projection
    // and model-view matrices of the current GL context.
    void Projection() const;
    // Pans by a fraction of the view size (+x moves the model right).
    void MoveView(const CKmScale3d& fraction);
    // The model point at the fraction of the view stays in place.
    void ZoomView(double factor, const CKmScale3d& fraction);
    void ZoomAll(const CKmExtents3d& extents);
    // Rotations x and y above 360 restart at 0, then the increments are added.
    void SetRotateAngle(double dx, double dy, double dz);
    // Rotations of a standard view (7 to 14); others give no rotation.
    void SetViewType(CKgEnum::ViewStatus view);

    CKmPoint3d m_eye{0.0, 0.0, 1000.0};
    CKmVector3d m_up{0.0, 1.0, 0.0};
    CKmPoint3d m_target;
    double m_viewWidth = 500.0;
    double m_viewHeight = 500.0;
    double m_near = 1.0;
    double m_far = 10000.0;
    double m_pixelWidth = 400.0;
    double m_pixelHeight = 400.0;
    double m_zoomAllFactor = 1.05;
    double m_panX = 0.0;
    double m_panY = 0.0;
    double m_rotateX = 0.0;
    double m_rotateY = 30.0;
    double m_rotateZ = 0.0;
};
