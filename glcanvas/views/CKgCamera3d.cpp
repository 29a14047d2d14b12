#include "CKgCamera3d.h"

#include "CKgCamera.h"

#include "CKmExtents3d.h"
#include "CKmScale3d.h"

#include <GL/gl.h>

void CKgCamera3d::InitCamera()
{
    const double zoomAll = m_zoomAllFactor;
    *this = CKgCamera3d();
    m_zoomAllFactor = zoomAll;
}

void CKgCamera3d::ResizeWindow(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    glViewport(0, 0, width, height);
    if (m_pixelHeight > 0.0)
        m_viewHeight = height / m_pixelHeight * m_viewHeight;
    m_viewWidth = static_cast<double>(width) / height * m_viewHeight;
    m_pixelWidth = width;
    m_pixelHeight = height;
}

void CKgCamera3d::Projection() const
{
    // The window's own size again: a resize of another window whose context
    // could not be made current yet set the viewport of the current one.
    glViewport(0, 0, static_cast<GLsizei>(m_pixelWidth), static_cast<GLsizei>(m_pixelHeight));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glRenderMode(GL_RENDER);
    glOrtho(-m_viewWidth / 2, m_viewWidth / 2, -m_viewHeight / 2, m_viewHeight / 2, m_near, m_far);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(m_panX, m_panY, -1000.0);
    glRotated(m_rotateX, 1.0, 0.0, 0.0);
    glRotated(m_rotateY, 0.0, 1.0, 0.0);
    glRotated(m_rotateZ, 0.0, 0.0, 1.0);
}

void CKgCamera3d::MoveView(const CKmScale3d& fraction)
{
    m_panX += m_viewWidth * fraction.x;
    m_panY += m_viewHeight * fraction.y;
}

void CKgCamera3d::ZoomView(double factor, const CKmScale3d& fraction)
{
    if (factor <= 0.0)
        return;
    m_viewWidth *= factor;
    m_viewHeight *= factor;
    m_panX += m_viewWidth * fraction.x * (factor - 1.0) / factor;
    m_panY += m_viewHeight * fraction.y * (factor - 1.0) / factor;
}

void CKgCamera3d::ZoomAll(const CKmExtents3d& extents)
{
    if (extents.ExtentsNull() || m_pixelWidth <= 0.0 || m_pixelHeight <= 0.0)
        return;
    CKgCamera::FitView(extents.Width(), extents.Heigh(), m_zoomAllFactor, m_pixelWidth, m_pixelHeight, m_viewWidth,
                       m_viewHeight);
    const CKmVector3d v = m_eye - m_target;
    m_target = extents.CenterPt();
    m_eye = m_target + v;
}

void CKgCamera3d::SetRotateAngle(double dx, double dy, double dz)
{
    if (m_rotateX > 360.0)
        m_rotateX = 0.0;
    if (m_rotateY > 360.0)
        m_rotateY = 0.0;
    m_rotateX += dx;
    m_rotateY += dy;
    m_rotateZ += dz;
}

void CKgCamera3d::SetViewType(CKgEnum::ViewStatus view)
{
    m_rotateX = m_rotateY = m_rotateZ = 0.0;
    switch (view)
    {
    case CKgEnum::ViewLeft:
        m_rotateY = 90.0;
        break;
    case CKgEnum::ViewRight:
        m_rotateY = -90.0;
        break;
    case CKgEnum::ViewTop:
        m_rotateX = 90.0;
        break;
    case CKgEnum::ViewBottom:
        m_rotateX = -90.0;
        break;
    case CKgEnum::ViewBack:
        m_rotateY = 180.0;
        break;
    case CKgEnum::ViewSouthWest:
        m_rotateX = 15.0;
        m_rotateY = 30.0;
        break;
    case CKgEnum::ViewSouthEast:
        m_rotateX = 15.0;
        m_rotateY = -30.0;
        break;
    default:
        break;
    }
}
