#include "CKgCamera.h"

#include "CKmExtents3d.h"
#include "CKmScale3d.h"

#include <GL/gl.h>
#include <GL/glu.h>

void CKgCamera::InitCamera()
{
    const double zoomAll = m_zoomAllFactor;
    *this = CKgCamera();
    m_zoomAllFactor = zoomAll;
}

void CKgCamera::ResizeWindow(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    glViewport(0, 0, width, height);
    if (m_pixelHeight > 0)
        m_viewHeight = static_cast<double>(height) / m_pixelHeight * m_viewHeight;
    m_viewWidth = static_cast<double>(width) / height * m_viewHeight;
    m_pixelWidth = width;
    m_pixelHeight = height;
}

void CKgCamera::Projection() const
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glRenderMode(GL_RENDER);
    glOrtho(-m_viewWidth / 2, m_viewWidth / 2, -m_viewHeight / 2, m_viewHeight / 2, m_near, m_far);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(m_eye.x, m_eye.y, m_eye.z, m_target.x, m_target.y, m_target.z, m_up.x, m_up.y, m_up.z);
}

void CKgCamera::MoveView(const CKmScale3d& fraction)
{
    CKmVector3d d = m_target - m_eye;
    if (d.GetLength() == 0.0)
        return;
    d.Normalize();
    const CKmVector3d right = d * m_up;
    const CKmVector3d up = right * d;
    const CKmVector3d offset = right * (m_viewWidth * fraction.x) + up * (m_viewHeight * fraction.y);
    m_eye -= offset;
    m_target -= offset;
}

void CKgCamera::ZoomView(double factor, const CKmScale3d& fraction)
{
    if (factor <= 0.0)
        return;
    m_viewWidth *= factor;
    m_viewHeight *= factor;
    MoveView(fraction * ((factor - 1.0) / factor));
}

void CKgCamera::ZoomAll(const CKmExtents3d& extents)
{
    if (extents.ExtentsNull() || m_pixelWidth <= 0 || m_pixelHeight <= 0)
        return;
    const double w = extents.Width() * m_zoomAllFactor;
    const double h = extents.Heigh() * m_zoomAllFactor;
    if (w > 0.0 || h > 0.0)
    {
        if (h == 0.0 || w / h > static_cast<double>(m_pixelWidth) / m_pixelHeight)
        {
            m_viewWidth = w;
            m_viewHeight = m_pixelHeight * w / m_pixelWidth;
        }
        else
        {
            m_viewHeight = h;
            m_viewWidth = m_pixelWidth * h / m_pixelHeight;
        }
    }
    const CKmVector3d v = m_eye - m_target;
    m_target = extents.CenterPt();
    m_eye = m_target + v;
}

double CKgCamera::GetHeighFactor() const
{
    if (m_pixelHeight <= 0)
        return 1.0;
    return m_viewHeight / m_pixelHeight;
}
