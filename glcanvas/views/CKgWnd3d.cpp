#include "CKgWnd3d.h"

#include "CKgContext3d.h"
#include "CKgDatabase.h"
#include "CKmExtents3d.h"

#include <GL/gl.h>

CKgWnd3d::CKgWnd3d() = default;

CKgWnd3d::~CKgWnd3d()
{
    if (m_peer)
        m_peer->KillTimer(kPlayTimer);
    m_context.reset();
    ReleaseDatabase();
}

void CKgWnd3d::ReleaseDatabase()
{
    if (m_releaseDatabase)
        delete m_database;
    m_database = nullptr;
    m_releaseDatabase = false;
}

int CKgWnd3d::Create(const wchar_t*, const wchar_t* windowName, DWORD, const RECT& rect, CWnd* parent, UINT id,
                     CCreateContext*)
{
    if (m_peer)
        return 0;
    Attach(windowName, parent, id);
    m_peer = parent ? parent->CreatePeer(*this, rect) : nullptr;
    if (!m_peer)
        m_peer = std::make_unique<CKgMemoryPeer>(rect.right - rect.left, rect.bottom - rect.top);
    if (!m_database)
        CreateDatabase(true);
    m_context = std::make_unique<CKgContext3d>(m_peer->Surface());
    m_contextReady = m_context->CreateContext() == CKgEnum::eOk;
    int width = 0;
    int height = 0;
    GetWndSize(width, height);
    if (m_contextReady)
        m_context->ResizeWindow(width, height);
    return 1;
}

int CKgWnd3d::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context)
{
    return Create(nullptr, nullptr, style, rect, parent, id, context);
}

void CKgWnd3d::OnDestroy()
{
    if (m_peer)
        m_peer->KillTimer(kPlayTimer);
    m_context.reset();
    m_contextReady = false;
}

CKgEnum::ErrorStatus CKgWnd3d::CreateDatabase(bool release)
{
    return LinkDatabase(new CKgDatabase(), release);
}

CKgEnum::ErrorStatus CKgWnd3d::LinkDatabase(CKgDatabase* database, bool release)
{
    if (database != m_database)
        ReleaseDatabase();
    m_database = database;
    m_releaseDatabase = database && release;
    return CKgEnum::eOk;
}

void CKgWnd3d::GetWndSize(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (m_peer)
        m_peer->GetClientSize(width, height);
}

void CKgWnd3d::Redraw()
{
    if (m_peer && m_peer->Refresh())
        OnPaint();
}

void CKgWnd3d::OnPaint()
{
    if (!m_context || !m_contextReady)
        return;
    m_context->Ready();
    glPolygonMode(GL_FRONT_AND_BACK, m_filled ? GL_FILL : GL_LINE);
    CKmExtents3d extents;
    const CKgBlockRecord* model = m_database ? m_database->ModelSpace() : nullptr;
    for (int i = 0; model && i < model->GetEntityCount(); ++i)
        model->EntityAt(i)->GetGeomExtents(extents);
    const CKmPoint3d c = extents.ExtentsNull() ? CKmPoint3d() : extents.CenterPt();
    glPushMatrix();
    glTranslated(-c.x, -c.y, -c.z);
    if (m_database)
        m_database->Draw();
    glPopMatrix();
    m_context->Finish();
}

void CKgWnd3d::OnSize(UINT, int cx, int cy)
{
    if (m_context && m_contextReady && cx > 0 && cy > 0)
        m_context->ResizeWindow(cx, cy);
}

void CKgWnd3d::OnMouseMove(UINT flags, CPoint pixel)
{
    if (m_context)
    {
        if ((flags & kMkMButton) || (m_mode == CKgEnum::ViewPan && (flags & kMkLButton)))
        {
            if (!m_peer->HasFocus())
                return;
            m_context->MoveView(CKmVector3d(pixel.x - m_lastMouse.x, pixel.y - m_lastMouse.y, 0.0));
            Redraw();
        }
        else if (m_mode == CKgEnum::ViewZoom && (flags & kMkLButton) && pixel.y != m_lastMouse.y)
        {
            int w = 0;
            int h = 0;
            GetWndSize(w, h);
            m_context->ZoomView(pixel.y < m_lastMouse.y ? 1.0 / 1.02 : 1.02, CKmPoint3d(w / 2, h / 2, 0.0));
            Redraw();
        }
        else if (m_mode == CKgEnum::ViewRotate && (flags & kMkLButton))
            MouseMove_Rotate(flags, pixel);
    }
    m_lastMouse = pixel;
}

void CKgWnd3d::MouseMove_Rotate(UINT, CPoint pixel)
{
    CKgCamera3d& camera = m_context->Camera();
    camera.SetRotateAngle((pixel.y - m_lastMouse.y) / camera.m_viewHeight * 180.0,
                          (pixel.x - m_lastMouse.x) / camera.m_viewWidth * 180.0, 0.0);
    Redraw();
}

bool CKgWnd3d::OnMouseWheel(UINT, short delta, CPoint screen)
{
    if (!m_context || !m_peer->HasFocus())
        return true;
    const CPoint client = m_peer->ScreenToClient(screen);
    m_context->ZoomView(delta > 0 ? 1.0 / 1.1 : 1.1, CKmPoint3d(client.x, client.y, 0.0));
    Redraw();
    return true;
}

void CKgWnd3d::OnMButtonDown(UINT, CPoint)
{
    if (!m_peer || !m_peer->HasFocus())
        return;
    m_savedMode = m_mode;
    m_mode = CKgEnum::ViewMiddlePan;
    UpdateViewCursor();
}

void CKgWnd3d::OnMButtonUp(UINT, CPoint)
{
    if (!m_peer || !m_peer->HasFocus())
        return;
    m_mode = m_savedMode;
    UpdateViewCursor();
}

void CKgWnd3d::OnLButtonDown(UINT, CPoint)
{
    if (m_peer && !m_peer->HasFocus())
        m_peer->SetFocus();
}

bool CKgWnd3d::OnSetCursor()
{
    UpdateViewCursor();
    return true;
}

void CKgWnd3d::UpdateViewCursor()
{
    if (!m_peer)
        return;
    switch (m_mode)
    {
    case CKgEnum::ViewPan:
        m_peer->SetCursor(CKgViewCursor::Pan);
        break;
    case CKgEnum::ViewMiddlePan:
        if (m_peer->IsMiddleButtonDown())
            m_peer->SetCursor(CKgViewCursor::Pan);
        break;
    case CKgEnum::ViewZoom:
        m_peer->SetCursor(CKgViewCursor::Zoom);
        break;
    case CKgEnum::ViewRotate:
        m_peer->SetCursor(CKgViewCursor::Rotate);
        break;
    default:
        m_peer->SetCursor(CKgViewCursor::Arrow);
        break;
    }
}

CKgEnum::ErrorStatus CKgWnd3d::SetZoomAllFactor(double factor)
{
    if (!m_context)
        return CKgEnum::eNullArgument;
    if (!(factor >= 0.1))
        return CKgEnum::eInvalid;
    m_context->Camera().m_zoomAllFactor = factor;
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgWnd3d::GetBackgroundColor(int& colorIndex) const
{
    if (!m_context || !m_contextReady)
        return CKgEnum::eNoContext;
    m_context->MakeCurrent();
    const CKgEnum::ErrorStatus status = m_context->GetBackgroundColor(colorIndex);
    m_context->Release();
    return status;
}

CKgEnum::ErrorStatus CKgWnd3d::SetBackgroundColor(int colorIndex)
{
    if (!m_context || !m_contextReady)
        return CKgEnum::eNoContext;
    m_context->MakeCurrent();
    const CKgEnum::ErrorStatus status = m_context->SetBackgroundColor(colorIndex);
    m_context->Release();
    return status;
}

void CKgWnd3d::ChangeMode()
{
    m_filled = !m_filled;
    Redraw();
}

void CKgWnd3d::ViewType(CKgEnum::ViewStatus view)
{
    if (m_context)
        m_context->Camera().SetViewType(view);
    Redraw();
}

void CKgWnd3d::SetRotation(double x, double y, double z)
{
    if (!m_context)
        return;
    CKgCamera3d& camera = m_context->Camera();
    camera.m_rotateX = x;
    camera.m_rotateY = y;
    camera.m_rotateZ = z;
    Redraw();
}

CKgEnum::ErrorStatus CKgWnd3d::EnableLight(bool on)
{
    if (!m_context)
        return CKgEnum::eNoContext;
    m_context->SetEnableLight(on);
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgWnd3d::SetPtLight(CKmPoint3d point)
{
    if (!m_context)
        return CKgEnum::eNoContext;
    m_context->SetPtLight(point);
    return CKgEnum::eOk;
}

bool CKgWnd3d::PreTranslateKeyDown(UINT key)
{
    if (key == 13)
        return true;
    if (key < 37 || key > 40)
        return false;
    if (m_context)
    {
        const int dx = key == 37 ? -10 : key == 39 ? 10 : 0;
        const int dy = key == 38 ? -10 : key == 40 ? 10 : 0;
        m_context->MoveView(CKmVector3d(dx, dy, 0.0));
        Redraw();
    }
    return true;
}

std::vector<CKgMenuItem> CKgWnd3d::ContextMenu()
{
    const CKgMenuItem separator;
    return {{kMenuPan, L"平移视图(&P)", {}},
            {kMenuZoom, L"实时缩放(&Z)", {}},
            {kMenuRotate, L"动态旋转(&D)", {}},
            separator,
            {kMenuChangeMode, L"切换模式(&M)", {}},
            separator,
            {0, L"轴侧视图(I)", {{kMenuSouthWest, L"西南方向(SW)", {}}, {kMenuSouthEast, L"东南方向(SE)", {}}}},
            separator,
            {0,
             L"视图方式(&V)",
             {{kMenuFront, L"前视图(&F)", {}},
              {kMenuBack, L"后视图(&B)", {}},
              {kMenuLeft, L"左视图(&L)", {}},
              {kMenuRight, L"右视图(&R)", {}},
              {kMenuTop, L"俯视图(&T)", {}},
              {kMenuBottom, L"底视图(&B)", {}}}},
            separator,
            {kMenuPlay, L"自动播放(A)", {}},
            {kMenuStop, L"停止播放(S)", {}}};
}

void CKgWnd3d::OnContextMenu(CWnd*, CPoint screen)
{
    if (!m_peer)
        return;
    m_mode = CKgEnum::ViewWait;
    switch (m_peer->TrackMenu(ContextMenu(), screen))
    {
    case kMenuPan:
        m_mode = CKgEnum::ViewPan;
        break;
    case kMenuZoom:
        m_mode = CKgEnum::ViewZoom;
        break;
    case kMenuRotate:
        m_mode = CKgEnum::ViewRotate;
        break;
    case kMenuChangeMode:
        ChangeMode();
        break;
    case kMenuSouthWest:
        SetRotation(15.0, 30.0, 0.0);
        break;
    case kMenuSouthEast:
        SetRotation(15.0, -30.0, 0.0);
        break;
    case kMenuFront:
        SetRotation(0.0, 0.0, 0.0);
        break;
    case kMenuBack:
        SetRotation(0.0, 180.0, 0.0);
        break;
    case kMenuLeft:
        SetRotation(0.0, 90.0, 0.0);
        break;
    case kMenuRight:
        SetRotation(0.0, -90.0, 0.0);
        break;
    case kMenuTop:
        SetRotation(90.0, 0.0, 0.0);
        break;
    case kMenuBottom:
        SetRotation(-90.0, 0.0, 0.0);
        break;
    case kMenuPlay:
        m_peer->SetTimer(kPlayTimer, 1000);
        break;
    case kMenuStop:
        m_peer->KillTimer(kPlayTimer);
        break;
    default:
        break;
    }
}

void CKgWnd3d::OnTimer(UINT_PTR)
{
    if (!m_context)
        return;
    CKgCamera3d& camera = m_context->Camera();
    camera.SetRotateAngle(0.0, 20.0, 0.0);
    Redraw();
}
