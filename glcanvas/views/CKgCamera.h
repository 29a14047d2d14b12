#pragma once
// Orthographic 2-D camera of a view: eye, target and up, the world width and
// height shown across the window, and the window size in pixels. View width /
// view height = pixel width / pixel height, so a world unit is square.
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

class CKmExtents3d;
class CKmScale3d;

class CKgCamera
{
public:
    CKgCamera() = default;

    void InitCamera();
    // Not positive sizes change nothing; the vertical scale is kept.
    void ResizeWindow(int width, int height);
    // Sets the viewport to the window's pixel size and loads the projection
    // and model-view matrices of the current GL context.
    void Projection() const;
    // Pans by a fraction of the view size (+x moves the drawing right).
    void MoveView(const CKmScale3d& fraction);
    // Scales the view size by factor about the point at the fraction of the view.
    void ZoomView(double factor, const CKmScale3d& fraction);
    // Fits the extents with the zoom-all margin; extents with no size keep
    // the current view size and only centre on them.
    void ZoomAll(const CKmExtents3d& extents);
    // The view size that fits extents of width × height, each times factor,
    // into a window of the given pixel size; sizes of 0 keep the view size.
    static void FitView(double width, double height, double factor, double pixelWidth, double pixelHeight,
                        double& viewWidth, double& viewHeight);
    // World units per pixel vertically.
    double GetHeighFactor() const;

    CKmPoint3d m_eye{0.0, 0.0, 1000.0};
    CKmVector3d m_up{0.0, 1.0, 0.0};
    CKmPoint3d m_target;
    double m_viewWidth = 500.0;
    double m_viewHeight = 500.0;
    double m_near = 1.0;
    double m_far = 10000.0;
    int m_pixelWidth = 400;
    int m_pixelHeight = 400;
    double m_zoomAllFactor = 1.05;
};
