#pragma once
// An off-screen colour and depth target of fixed size inside a GL context, the
// memory bitmap of a context in memory mode. Every method needs the GL context
// it was created in to be current.
#include "CKgBitmap.h"

class CKgFramebuffer
{
public:
    CKgFramebuffer() = default;
    CKgFramebuffer(const CKgFramebuffer&) = delete;
    CKgFramebuffer& operator=(const CKgFramebuffer&) = delete;

    // False when the context has no framebuffer objects or the target is
    // incomplete; nothing is left allocated then.
    bool Create(int width, int height);
    // Frees the GL objects; the owner calls it before the context goes.
    void Destroy();
    bool IsCreated() const { return m_framebuffer != 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Directs drawing and reading to this target, or back to the window's.
    void Bind() const;
    static void Unbind();
    // The lower left width × height pixels (clipped to the target), rows
    // turned top-down; the target must be bound.
    CKgBitmap Read(int width, int height) const;

private:
    unsigned m_framebuffer = 0;
    unsigned m_colour = 0;
    unsigned m_depth = 0;
    int m_width = 0;
    int m_height = 0;
};
