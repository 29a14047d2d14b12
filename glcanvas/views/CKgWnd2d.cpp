#include "CKgWnd2d.h"

#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKgDrag.h"
#include "CKgMutual.h"
#include "CKgOsnap.h"
#include "CKgRubber.h"
#include "CKmExtents3d.h"

CKgWnd2d::CKgWnd2d() = default;

CKgWnd2d::~CKgWnd2d()
{
    m_context.reset();
    ReleaseDatabase();
}

void CKgWnd2d::ReleaseDatabase()
{
    if (m_releaseDatabase)
        delete m_database;
    m_database = nullptr;
    m_regulate = nullptr;
    m_releaseDatabase = false;
}

int CKgWnd2d::Create(const wchar_t*, const wchar_t* windowName, DWORD, const RECT& rect, CWnd* parent, UINT id,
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
    m_context = std::make_unique<CKgContext>(m_peer->Surface(), m_peer->MemoryMode());
    m_contextReady = m_context->CreateContext() == CKgEnum::eOk;
    int width = 0;
    int height = 0;
    GetWndSize(width, height);
    if (m_contextReady)
        m_context->ResizeWindow(width, height);
    return 1;
}

int CKgWnd2d::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context)
{
    return Create(nullptr, nullptr, style, rect, parent, id, context);
}

void CKgWnd2d::OnDestroy()
{
    if (HasCommandRun())
        SignalCancel();
    m_context.reset();
    m_contextReady = false;
}

CKgEnum::ErrorStatus CKgWnd2d::CreateDatabase(bool release)
{
    return LinkDatabase(new CKgDatabase(), release);
}

CKgEnum::ErrorStatus CKgWnd2d::LinkDatabase(CKgDatabase* database, bool release)
{
    if (database != m_database)
        ReleaseDatabase();
    m_database = database;
    m_regulate = database ? database->Regulate() : nullptr;
    m_releaseDatabase = database && release;
    return CKgEnum::eOk;
}

void CKgWnd2d::GetWndSize(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (m_peer)
        m_peer->GetClientSize(width, height);
}

void CKgWnd2d::Redraw()
{
    if (m_peer && m_peer->Refresh())
        OnPaint();
}

void CKgWnd2d::OnPaint()
{
    if (!m_context)
        return;
    CalStatusPos();
    if (!m_contextReady)
        return;
    m_context->Ready();
    if (m_database)
        m_database->Draw();
    m_context->Finish();
}

void CKgWnd2d::OnSize(UINT, int cx, int cy)
{
    if (!m_context)
        return;
    if (cx > 0 && cy > 0 && m_contextReady)
        m_context->ResizeWindow(cx, cy);
    CalStatusPos();
}

void CKgWnd2d::CalStatusPos()
{
    if (!m_context)
        return;
    int w = 0;
    int h = 0;
    GetWndSize(w, h);
    const int align = (m_statusAlign >= 0 && m_statusAlign <= 8) ? m_statusAlign : CKgEnum::AlignTypeRightTop;
    const int column = align / 3;
    const int row = align % 3;
    m_statusPixel = CPoint(column * w / 2 + m_statusOffset.x, row * h / 2 + m_statusOffset.y);
    if (!m_database)
        return;
    m_database->SetStatusPosition(GetViewPoint(m_statusPixel));
    m_database->SetStatusRowHeigh(m_database->StatusTextHeight() * m_context->GetHeighFactor() * 1.5);
}

CKmPoint3d CKgWnd2d::GetViewPoint(CPoint pixel) const
{
    return m_context ? m_context->GetViewPoint(pixel) : CKmPoint3d();
}

CPoint CKgWnd2d::GetScreenPoint(CKmPoint3d world) const
{
    return m_context ? m_context->GetScreenPoint(world) : CPoint();
}

void CKgWnd2d::ZoomAll()
{
    if (!m_context || !m_database)
        return;
    KgPrintf(L"缩放全部视图");
    CKmExtents3d extents;
    const CKgBlockRecord* model = m_database->ModelSpace();
    for (int i = 0; model && i < model->GetEntityCount(); ++i)
        model->EntityAt(i)->GetGeomExtents(extents);
    m_context->ZoomAll(extents);
    UpdateOsnapSize();
    Redraw();
    m_lastCommand = kCmdZoomAll;
}

CKgEnum::ErrorStatus CKgWnd2d::SetZoomAllFactor(double factor)
{
    if (!m_context)
        return CKgEnum::eNullArgument;
    if (!(factor >= 0.1))
        return CKgEnum::eInvalid;
    m_context->SetZoomAllFactor(factor);
    return CKgEnum::eOk;
}

void CKgWnd2d::Pan()
{
    if (HasCommandRun())
    {
        KgPrintf(L"不支持透明命令，请用鼠标中键进行平移操作……");
        return;
    }
    m_mode = CKgEnum::ViewPan;
    KgPrintf(L"实时平移");
    m_lastCommand = kCmdPan;
}

void CKgWnd2d::Zoom()
{
    if (HasCommandRun())
    {
        KgPrintf(L"不支持透明命令，请用鼠标中键进行缩放操作……");
        return;
    }
    m_mode = CKgEnum::ViewZoom;
    KgPrintf(L"实时缩放");
    m_lastCommand = kCmdZoom;
}

void CKgWnd2d::ZoomWindow()
{
    if (HasCommandRun())
    {
        KgPrintf(L"不支持透明命令，请用鼠标中键进行缩放操作……");
        return;
    }
    m_zoomFirst = CPoint(-1, -1);
    KgPrintf(L"窗口缩放，指定第一个角点：");
    m_mode = CKgEnum::ViewZoomWindow;
    m_lastCommand = kCmdZoomWindow;
}

void CKgWnd2d::Wait()
{
    if (HasCommandRun())
        return;
    m_mode = CKgEnum::ViewWait;
    EndOsnap();
    if (m_database)
        m_database->SelectRubber()->SetVisible(false);
    Redraw();
    m_lastCommand = kCmdWait;
}

CKgEnum::ErrorStatus CKgWnd2d::GetBackgroundColor(int& colorIndex) const
{
    if (!m_context || !m_contextReady)
        return CKgEnum::eNoContext;
    m_context->MakeCurrent();
    const CKgEnum::ErrorStatus status = m_context->GetBackgroundColor(colorIndex);
    m_context->Release();
    return status;
}

CKgEnum::ErrorStatus CKgWnd2d::SetBackgroundColor(int colorIndex)
{
    if (!m_context || !m_contextReady)
        return CKgEnum::eNoContext;
    m_context->MakeCurrent();
    const CKgEnum::ErrorStatus status = m_context->SetBackgroundColor(colorIndex);
    m_context->Release();
    return status;
}

void CKgWnd2d::SetStatus(int state)
{
    if (m_database)
        m_database->SetStatus(state);
}

int CKgWnd2d::HasStatus() const
{
    return m_database ? m_database->HasStatus() : 0;
}

void CKgWnd2d::SetStatusText(const CString& text)
{
    if (m_database)
        m_database->SetStatusText(text);
}

CString CKgWnd2d::GetStatusText() const
{
    return m_database ? m_database->GetStatusText() : CString();
}

CKgEnum::ErrorStatus CKgWnd2d::SetStatusTextHeight(int pixels)
{
    if (m_database)
        m_database->SetStatusTextHeight(pixels);
    return CKgEnum::eOk;
}

int CKgWnd2d::StatusTextHeight() const
{
    return m_database ? m_database->StatusTextHeight() : 0;
}

void CKgWnd2d::SetStatusAlign(CKgEnum::AlignType align)
{
    m_statusAlign = (align >= 0 && align <= 8) ? align : CKgEnum::AlignTypeRightTop;
    CalStatusPos();
}

void CKgWnd2d::SetStatusOffset(CPoint offset)
{
    m_statusOffset = offset;
    CalStatusPos();
}

INT_PTR CKgWnd2d::SendMessageToParent(int code, void* data) const
{
    CWnd* target = m_peer ? GetParent() : nullptr;
    if (!target)
        return 0;
    KgNotifyRecord record;
    record.from = const_cast<CKgWnd2d*>(this);
    record.id = GetDlgCtrlID();
    record.code = code;
    record.data = data;
    return target->OnKgNotify(record);
}

void CKgWnd2d::TakeFocus()
{
    if (m_peer && !m_peer->HasFocus())
        m_peer->SetFocus();
}

void CKgWnd2d::OnMouseMove(UINT flags, CPoint pixel)
{
    if (m_context)
        TakeFocus();
    const CKmPoint3d world = GetViewPoint(pixel);
    if (m_mutual)
    {
        m_mutual->KgMouseMove(world + m_viewOffset, this);
        if (HasStatus())
        {
            CString text;
            if (m_mutual->KgUpdateStatus(pixel, world + m_viewOffset, this, text))
            {
                SetStatusText(text);
                Redraw();
            }
        }
    }
    if (m_database && m_mode == CKgEnum::ViewGetPoint)
    {
        if (GetOsnap())
            m_database->Osnap()->m_cursor = world;
        CKgRubber* rubber = m_database->LineRubber();
        if (rubber->Visible())
            rubber->SetSecondPoint(GetOrth() ? GetOrthPt(world, rubber->FirstPoint()) : world);
        else
            rubber->SetFirstPoint(world);
        Redraw();
    }
    else if (m_database && m_mode == CKgEnum::ViewDrag)
    {
        if (GetOsnap())
            m_database->Osnap()->m_cursor = world;
        if (CKgDrag* drag = m_database->GetDrag())
            drag->SetDragPoint(world);
        Redraw();
    }
    if (m_context)
    {
        if ((flags & kMkMButton) || (m_mode == CKgEnum::ViewPan && (flags & kMkLButton)))
        {
            if (!HasFocus())
                return;
            m_context->MoveView(CKmPoint3d(pixel.x - m_lastMouse.x, pixel.y - m_lastMouse.y, 0.0));
            Redraw();
        }
        else if (m_mode == CKgEnum::ViewZoom && (flags & kMkLButton) && pixel.y != m_lastMouse.y)
        {
            int w = 0;
            int h = 0;
            GetWndSize(w, h);
            const double factor = pixel.y < m_lastMouse.y ? 1.0 / 1.02 : 1.02;
            m_context->ZoomView(factor, CKmPoint3d(w / 2, h / 2, 0.0));
            Redraw();
        }
    }
    if (m_database && m_mode == CKgEnum::ViewZoomWindow)
    {
        if (m_zoomFirst.x >= 0)
            m_database->SelectRubber()->SetSecondPoint(world);
        Redraw();
    }
    else if (m_database && m_mode == CKgEnum::ViewSelectBox)
    {
        m_database->SelectRubber()->SetSecondPoint(world);
        Redraw();
    }
    m_lastMouse = pixel;
}

bool CKgWnd2d::OnMouseWheel(UINT, short delta, CPoint screen)
{
    if (!HasFocus() || !m_context)
        return true;
    const CPoint client = m_peer->ScreenToClient(screen);
    m_context->ZoomView(delta > 0 ? 1.0 / 1.1 : 1.1, CKmPoint3d(client.x, client.y, 0.0));
    UpdateOsnapSize();
    Redraw();
    return true;
}

void CKgWnd2d::OnMButtonDown(UINT, CPoint)
{
    if (!HasFocus())
        return;
    m_savedMode = m_mode;
    m_mode = CKgEnum::ViewMiddlePan;
    UpdateViewCursor();
}

void CKgWnd2d::OnMButtonUp(UINT, CPoint)
{
    if (!HasFocus())
        return;
    m_mode = m_savedMode;
    UpdateViewCursor();
}

void CKgWnd2d::OnMButtonDblClk(UINT, CPoint)
{
    ZoomAll();
}

bool CKgWnd2d::PreTranslateKeyDown(UINT key)
{
    switch (key)
    {
    case 13:
    case 32:
        DoLastCommand();
        return true;
    case 27:
        DoEscape();
        return true;
    case 37:
    case 38:
    case 39:
    case 40:
        DoDirect(key);
        return true;
    default:
        return false;
    }
}

void CKgWnd2d::DoDirect(UINT key)
{
    if (!m_context)
        return;
    const int dx = key == 37 ? -10 : key == 39 ? 10 : 0;
    const int dy = key == 38 ? -10 : key == 40 ? 10 : 0;
    m_context->MoveView(CKmPoint3d(dx, dy, 0.0));
    Redraw();
}

void CKgWnd2d::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == 115)
        ZoomAll();
}

bool CKgWnd2d::OnSetCursor()
{
    UpdateViewCursor();
    return true;
}

void CKgWnd2d::UpdateViewCursor()
{
    if (!m_peer)
        return;
    switch (m_mode)
    {
    case CKgEnum::ViewWait:
    case CKgEnum::ViewSelectBox:
        m_peer->SetCursor(CKgViewCursor::Arrow);
        break;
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
    default:
        m_peer->SetCursor(CKgViewCursor::Cross);
        break;
    }
}

std::vector<CKgMenuItem> CKgWnd2d::ContextMenu()
{
    return {{kMenuWait, L"视图就绪(&S)", {}},   {0, L"", {}}, {kMenuPan, L"平移视图(&P)", {}},
            {kMenuZoom, L"实时缩放(&Z)", {}},   {0, L"", {}}, {kMenuZoomWindow, L"窗口缩放(&W)", {}},
            {kMenuZoomAll, L"缩放全部(&A)", {}}};
}

void CKgWnd2d::OnContextMenu(CWnd*, CPoint screen)
{
    if (HasCommandRun() || !m_peer)
        return;
    if (!m_showContextMenu)
    {
        SendMessageToParent(kKgNotifyContextMenu, &screen);
        return;
    }
    m_mode = CKgEnum::ViewWait;
    switch (m_peer->TrackMenu(ContextMenu(), screen))
    {
    case kMenuWait:
        Wait();
        break;
    case kMenuPan:
        Pan();
        break;
    case kMenuZoom:
        Zoom();
        break;
    case kMenuZoomWindow:
        ZoomWindow();
        break;
    case kMenuZoomAll:
        ZoomAll();
        break;
    default:
        break;
    }
}
