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
    // The window's own size again: a resize of another window whose context
    // could not be made current yet set the viewport of the current one.
    glViewport(0, 0, m_pixelWidth, m_pixelHeight);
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
    FitView(extents.Width(), extents.Heigh(), m_zoomAllFactor, m_pixelWidth, m_pixelHeight, m_viewWidth,
            m_viewHeight);
    const CKmVector3d v = m_eye - m_target;
    m_target = extents.CenterPt();
    m_eye = m_target + v;
}

void CKgCamera::FitView(double width, double height, double factor, double pixelWidth, double pixelHeight,
                        double& viewWidth, double& viewHeight)
{
    const double w = width * factor;
    const double h = height * factor;
    if (!(w > 0.0 || h > 0.0))
        return;
    if (h == 0.0 || w / h > pixelWidth / pixelHeight)
    {
        viewWidth = w;
        viewHeight = pixelHeight * w / pixelWidth;
    }
    else
    {
        viewHeight = h;
        viewWidth = pixelWidth * h / pixelHeight;
    }
}

double CKgCamera::GetHeighFactor() const
{
    if (m_pixelHeight <= 0)
        return 1.0;
    return m_viewHeight / m_pixelHeight;
}
