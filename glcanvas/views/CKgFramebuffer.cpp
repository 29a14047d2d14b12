#include "CKgFramebuffer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// Framebuffer objects are core from OpenGL 3.0 and an extension before.
bool HasFramebufferObjects()
{
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version)
        return false;
    if (std::atoi(version) >= 3)
        return true;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_ARB_framebuffer_object");
}
}  // namespace

bool CKgFramebuffer::Create(int width, int height)
{
    Destroy();
    if (width <= 0 || height <= 0 || !HasFramebufferObjects())
        return false;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(1, &m_colour);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete)
    {
        Destroy();
        return false;
    }
    m_width = width;
    m_height = height;
    return true;
}

void CKgFramebuffer::Destroy()
{
    if (m_framebuffer)
        glDeleteFramebuffers(1, &m_framebuffer);
    if (m_colour)
        glDeleteRenderbuffers(1, &m_colour);
    if (m_depth)
        glDeleteRenderbuffers(1, &m_depth);
    m_framebuffer = m_colour = m_depth = 0;
    m_width = m_height = 0;
}

void CKgFramebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void CKgFramebuffer::Unbind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

CKgBitmap CKgFramebuffer::Read(int width, int height) const
{
    CKgBitmap image;
    image.m_width = std::clamp(width, 0, m_width);
    image.m_height = std::clamp(height, 0, m_height);
    const size_t row = static_cast<size_t>(image.m_width) * 4;
    image.m_pixels.resize(row * image.m_height);
    if (image.m_pixels.empty())
        return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, image.m_width, image.m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.m_pixels.data());
    // GL rows run from the bottom.
    for (int top = 0, bottom = image.m_height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.m_pixels.begin() + top * row, image.m_pixels.begin() + (top + 1) * row,
                         image.m_pixels.begin() + bottom * row);
    return image;
}
