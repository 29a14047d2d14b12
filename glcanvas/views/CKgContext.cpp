#include "CKgContext.h"

#include "CKmExtents3d.h"
#include "CKmScale3d.h"

#include <GL/gl.h>

CKgGlSurface::~CKgGlSurface() = default;

void CKgContext::MakeCurrent()
{
    if (m_window)
        m_window->MakeCurrent();
}

void CKgContext::Release()
{
    if (m_window)
        m_window->ReleaseCurrent();
}

CKgContext::~CKgContext()
{
    if (!m_memoryTarget.IsCreated())
        return;
    MakeCurrent();
    m_memoryTarget.Destroy();
    Release();
}

CKgEnum::ErrorStatus CKgContext::CreateContext()
{
    if (!m_window)
        return CKgEnum::eNoWindow;
    m_camera.InitCamera();
    if (!m_window->CreateContext())
        return CKgEnum::eNoContext;
    if (!m_memoryMode)
        return CKgEnum::eOk;
    MakeCurrent();
    const bool created = m_memoryTarget.Create(kMemoryBitmapWidth, kMemoryBitmapHeight);
    Release();
    return created ? CKgEnum::eOk : CKgEnum::eNoContext;
}

void CKgContext::ResizeWindow(int width, int height)
{
    MakeCurrent();
    m_camera.ResizeWindow(width, height);
}

void CKgContext::ClearBackground()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CKgContext::Ready()
{
    MakeCurrent();
    if (m_memoryTarget.IsCreated())
        m_memoryTarget.Bind();
    ClearBackground();
    m_camera.Projection();
}

void CKgContext::Finish()
{
    glFlush();
    glFinish();
    if (m_memoryTarget.IsCreated())
    {
        m_memoryBitmap = m_memoryTarget.Read(m_camera.m_pixelWidth, m_camera.m_pixelHeight);
        CKgFramebuffer::Unbind();
    }
    else if (m_window && !m_memoryMode)
        m_window->SwapBuffers();
    Release();
}

void CKgContext::MoveView(const CKmPoint3d& pixels)
{
    MakeCurrent();
    m_camera.MoveView(CKmScale3d(pixels.x / m_camera.m_pixelWidth, -pixels.y / m_camera.m_pixelHeight, 0.0));
    Release();
}

void CKgContext::ZoomView(double factor, const CKmPoint3d& pixel)
{
    MakeCurrent();
    const double w = m_camera.m_pixelWidth;
    const double h = m_camera.m_pixelHeight;
    m_camera.ZoomView(factor, CKmScale3d((pixel.x - w * 0.5) / w, -(pixel.y - h * 0.5) / h, 0.0));
    Release();
}

void CKgContext::ZoomAll(const CKmExtents3d& extents)
{
    MakeCurrent();
    m_camera.ZoomAll(extents);
    Release();
}

CKmPoint3d CKgContext::GetViewPoint(CPoint pixel) const
{
    const double w = m_camera.m_pixelWidth;
    const double h = m_camera.m_pixelHeight;
    return m_camera.m_target + CKmVector3d((pixel.x - w * 0.5) / w * m_camera.m_viewWidth,
                                           -(pixel.y - h * 0.5) / h * m_camera.m_viewHeight, 0.0);
}

CPoint CKgContext::GetScreenPoint(CKmPoint3d world) const
{
    const double w = m_camera.m_pixelWidth;
    const double h = m_camera.m_pixelHeight;
    CPoint p;
    p.x = static_cast<int>((world.x - m_camera.m_target.x) / m_camera.m_viewWidth * w + w * 0.5);
    p.y = static_cast<int>(h * 0.5 - (world.y - m_camera.m_target.y) / m_camera.m_viewHeight * h);
    return p;
}

double CKgContext::Pix2Value(int pixels) const
{
    return GetViewPoint(CPoint{0, 0}).DistanceTo(GetViewPoint(CPoint{pixels, 0}));
}

CKgEnum::ErrorStatus CKgContext::GetBackgroundColor(int& colorIndex)
{
    GLfloat c[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, c);
    const auto byte = [](GLfloat v) { return static_cast<COLORREF>(static_cast<unsigned char>(v * 255.0f)); };
    colorIndex = CKgEnum::GetColorIndex(byte(c[0]) + byte(c[1]) * 256 + byte(c[2]) * 65536);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgContext::SetBackgroundColor(int colorIndex)
{
    const COLORREF c = CKgEnum::GetColorRef(colorIndex);
    glClearColor((c & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, ((c >> 16) & 0xFF) / 255.0f, 1.0f);
    return CKgEnum::eOk;
}
