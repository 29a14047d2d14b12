#include "CKgGl.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace
{
// Forwards every call to the OpenGL context current on this thread.
class CKgGlRealBackend final : public CKgGlBackend
{
public:
    void Begin(unsigned mode) override { glBegin(mode); }
    void End() override { glEnd(); }
    void Vertex2d(double x, double y) override { glVertex2d(x, y); }
    void Vertex3d(double x, double y, double z) override { glVertex3d(x, y, z); }
    void Color3ub(unsigned char r, unsigned char g, unsigned char b) override { glColor3ub(r, g, b); }
    void PolygonMode(unsigned fill) override { glPolygonMode(GL_FRONT_AND_BACK, fill); }
    void PointSize(double size) override { glPointSize(static_cast<GLfloat>(size)); }
    void EnableLineStipple(bool on) override
    {
        if (on)
            glEnable(GL_LINE_STIPPLE);
        else
            glDisable(GL_LINE_STIPPLE);
    }
    void LineStipple(int factor, unsigned short pattern) override { glLineStipple(factor, pattern); }
    void RasterPos2d(double x, double y) override { glRasterPos2d(x, y); }
    void Bitmap(int width, int height, double xorig, double yorig, double xmove, double ymove,
                const unsigned char* bits) override
    {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glBitmap(width, height, static_cast<GLfloat>(xorig), static_cast<GLfloat>(yorig),
                 static_cast<GLfloat>(xmove), static_cast<GLfloat>(ymove), bits);
    }
    void PushMatrix() override { glPushMatrix(); }
    void PopMatrix() override { glPopMatrix(); }
    void Translated(double x, double y, double z) override { glTranslated(x, y, z); }
    void Rotated(double angle, double x, double y, double z) override { glRotated(angle, x, y, z); }
    void Cylinder(double baseRadius, double topRadius, double height, int slices, int stacks) override
    {
        GLUquadric* q = gluNewQuadric();
        if (!q)
            return;
        gluCylinder(q, baseRadius, topRadius, height, slices, stacks);
        gluDeleteQuadric(q);
    }
    void Sphere(double radius, int slices, int stacks) override
    {
        GLUquadric* q = gluNewQuadric();
        if (!q)
            return;
        gluSphere(q, radius, slices, stacks);
        gluDeleteQuadric(q);
    }
};

CKgGlRealBackend g_realBackend;
thread_local CKgGlBackend* t_current = nullptr;
}  // namespace

CKgGlBackend::~CKgGlBackend() = default;

CKgGlBackend& KgGlCurrent()
{
    return t_current ? *t_current : static_cast<CKgGlBackend&>(g_realBackend);
}

CKgGlBackendScope::CKgGlBackendScope(CKgGlBackend& backend) : m_previous(t_current)
{
    t_current = &backend;
}

CKgGlBackendScope::~CKgGlBackendScope()
{
    t_current = m_previous;
}
