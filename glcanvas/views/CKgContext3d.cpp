#include "CKgContext3d.h"

#include "CKgContext.h"
#include "CKmExtents3d.h"
#include "CKmScale3d.h"

#include <GL/gl.h>

void CKgContext3d::MakeCurrent()
{
    if (m_window)
        m_window->MakeCurrent();
}

void CKgContext3d::Release()
{
    if (m_window)
        m_window->ReleaseCurrent();
}

CKgEnum::ErrorStatus CKgContext3d::CreateContext()
{
    if (!m_window)
        return CKgEnum::eNoWindow;
    m_camera.InitCamera();
    if (!m_window->CreateContext())
        return CKgEnum::eNoContext;
    m_light = false;
    return CKgEnum::eOk;
}

void CKgContext3d::SetLightAndDepth()
{
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glShadeModel(GL_SMOOTH);
    const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    const GLfloat diffuse[4] = {0.6f, 0.6f, 0.6f, 1.0f};
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const bool unset = m_lightPosition.x == 0.0 && m_lightPosition.y == 0.0 && m_lightPosition.z == 0.0;
    const GLfloat position[4] = {unset ? 0.0f : static_cast<GLfloat>(m_lightPosition.x),
                                 unset ? 0.0f : static_cast<GLfloat>(m_lightPosition.y),
                                 unset ? 1.0f : static_cast<GLfloat>(m_lightPosition.z), 0.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, m_light ? 1 : 0);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    if (m_light)
    {
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
    }
    else
    {
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
    }
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 50.0f);
}

void CKgContext3d::ResizeWindow(int width, int height)
{
    MakeCurrent();
    m_camera.ResizeWindow(width, height);
}

void CKgContext3d::ClearBackground()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CKgContext3d::Ready()
{
    MakeCurrent();
    SetLightAndDepth();
    ClearBackground();
    m_camera.Projection();
}

void CKgContext3d::Finish()
{
    glFinish();
    if (m_window)
        m_window->SwapBuffers();
    Release();
}

void CKgContext3d::MoveView(const CKmVector3d& pixels)
{
    MakeCurrent();
    m_camera.MoveView(CKmScale3d(pixels.x / m_camera.m_pixelWidth, -pixels.y / m_camera.m_pixelHeight, 0.0));
    Release();
}

void CKgContext3d::ZoomView(double factor, const CKmPoint3d& pixel)
{
    MakeCurrent();
    const double w = m_camera.m_pixelWidth;
    const double h = m_camera.m_pixelHeight;
    m_camera.ZoomView(factor, CKmScale3d((pixel.x - w * 0.5) / w, -(pixel.y - h * 0.5) / h, 0.0));
    Release();
}

void CKgContext3d::ZoomAll(const CKmExtents3d& extents)
{
    MakeCurrent();
    m_camera.ZoomAll(extents);
    Release();
}

CKmPoint3d CKgContext3d::GetViewPoint(CPoint pixel) const
{
    const double w = m_camera.m_pixelWidth;
    const double h = m_camera.m_pixelHeight;
    return m_camera.m_target + CKmVector3d((pixel.x - w * 0.5) / w * m_camera.m_viewWidth,
                                           -(pixel.y - h * 0.5) / h * m_camera.m_viewHeight, 0.0);
}

CKgEnum::ErrorStatus CKgContext3d::GetBackgroundColor(int& colorIndex) const
{
    return CKgContext::GetBackgroundColor(colorIndex);
}

CKgEnum::ErrorStatus CKgContext3d::SetBackgroundColor(int colorIndex)
{
    return CKgContext::SetBackgroundColor(colorIndex);
}
