#pragma once
// Rendering context of a 2-D view: a GL context on a drawing surface (the
// window's, given by the GUI toolkit, or an off-screen one) with the view's
// camera and the conversions between window pixels (y down, origin top left)
// and world coordinates. In memory mode the frames go to a 3000 × 2000 memory
// bitmap inside the surface's GL context instead of the window, for previews
// and images; a window larger than the bitmap is only partly covered.
#include "CKgBitmap.h"
#include "CKgCamera.h"
#include "CKgEnum.h"
#include "CKgFramebuffer.h"

#include <CPoint.h>

class CKmExtents3d;

// What a context needs of the window it draws into.
class CKgGlSurface
{
public:
    virtual ~CKgGlSurface();
    // Creates the GL context of the surface; false when that failed.
    virtual bool CreateContext() = 0;
    virtual bool MakeCurrent() = 0;
    virtual void ReleaseCurrent() = 0;
    virtual void SwapBuffers() = 0;
};

class CKgContext
{
public:
    static constexpr int kMemoryBitmapWidth = 3000;
    static constexpr int kMemoryBitmapHeight = 2000;

    // The surface is not owned and must outlive the context. memoryMode 0
    // renders into the window, any other value into the memory bitmap.
    explicit CKgContext(CKgGlSurface* window, int memoryMode = 0) : m_memoryMode(memoryMode), m_window(window) {}
    CKgContext(const CKgContext&) = delete;
    CKgContext& operator=(const CKgContext&) = delete;
    ~CKgContext();

    // 1 without a window; 2 when the GL context, or in memory mode the
    // memory bitmap, cannot be created; 0.
    CKgEnum::ErrorStatus CreateContext();
    // Leaves the context current.
    void ResizeWindow(int width, int height);
    // Begin one frame (current, cleared, projection loaded) and end it. In
    // memory mode Finish reads the frame into MemoryBitmap() and leaves the
    // window as it was.
    void Ready();
    void Finish();
    void MoveView(const CKmPoint3d& pixels);
    void ZoomView(double factor, const CKmPoint3d& pixel);
    void ZoomAll(const CKmExtents3d& extents);

    CKmPoint3d GetViewPoint(CPoint pixel) const;
    CPoint GetScreenPoint(CKmPoint3d world) const;
    double Pix2Value(int pixels) const;
    double GetHeighFactor() const { return m_camera.GetHeighFactor(); }
    int GetWindowRectWidth() const { return m_camera.m_pixelWidth; }
    int GetWindowRectHeigh() const { return m_camera.m_pixelHeight; }
    const CKgCamera& Camera() const { return m_camera; }
    // The last finished frame of memory mode: the window's pixels as far as
    // the bitmap covers them (its lower left part when the window is larger).
    // Empty in window mode and before the first frame.
    const CKgBitmap& MemoryBitmap() const { return m_memoryBitmap; }

    // Act on the GL context current on the calling thread. An unknown clear
    // colour reads back as -1.
    static CKgEnum::ErrorStatus GetBackgroundColor(int& colorIndex);
    static CKgEnum::ErrorStatus SetBackgroundColor(int colorIndex);
    // Factors below 0.1 are the caller's to refuse.
    void SetZoomAllFactor(double factor) { m_camera.m_zoomAllFactor = factor; }

    // Make the surface's GL context current on this thread, and release it.
    void MakeCurrent();
    void Release();

protected:
    void ClearBackground();

private:

    CKgCamera m_camera;
    int m_memoryMode = 0;
    CKgGlSurface* m_window = nullptr;
    CKgFramebuffer m_memoryTarget;
    CKgBitmap m_memoryBitmap;
};
