#include "CKuToolTip.h"

#include <algorithm>
#include <cwchar>

namespace
{
// The Windows defaults of the system colours the palette starts from.
constexpr COLORREF kInfoText = RGB(0, 0, 0);
constexpr COLORREF kInfoBk = RGB(255, 255, 225);
constexpr COLORREF kBtnShadow = RGB(160, 160, 160);

constexpr std::array<UINT, KTSZ_COUNT> kBalloonSizes{16, 16, 12, 12, 4, 4, 12, 16, 16, 1, 1};
constexpr std::array<UINT, KTSZ_COUNT> kPlainSizes{0, 0, 3, 1, 0, 0, 0, 0, 0, 1, 1};

int MulDiv(int a, int b, int c)
{
    return c == 0 ? -1 : static_cast<int>((static_cast<long long>(a) * b + (c / 2)) / c);
}

LOGFONTW FallbackFont()
{
    LOGFONTW font;
    font.lfHeight = -12;
    font.lfWeight = FW_NORMAL;
    return font;
}
} // namespace

CKuToolTip::CKuToolTip()
{
    SetDefaultSizes(TRUE);
    SetDefaultColors();
    m_baseFont = FallbackFont();
}

CKuToolTip::CKuToolTip(int flag) : CKuToolTip()
{
    if (flag)
        m_autoPopDelay = 10000;
    else
        m_initialDelay = 500;
}

CKuToolTip::~CKuToolTip()
{
    if (m_link)
        m_link->KillTimer(KT_TIMER_SHOW), m_link->KillTimer(KT_TIMER_HIDE);
}

BOOL CKuToolTip::AttachWindowLink(std::unique_ptr<CKuToolTipLink> link, HWND parent, BOOL balloonSizes)
{
    m_parentWnd = parent;
    m_link = std::move(link);
    if (!m_link || !m_link->TipExists())
        return FALSE;
    SetDefaultFont();
    SetDefaultSizes(balloonSizes);
    return TRUE;
}

int CKuToolTip::Rand()
{
    // The C library's classic generator: same range, own state.
    m_randState = m_randState * 214013u + 2531011u;
    return static_cast<int>((m_randState >> 16) & 0x7FFF);
}

// ---- relay and timers ----

void CKuToolTip::RelayEvent(const KuTipMessage& msg)
{
    switch (msg.message)
    {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        Pop();
        return;
    case WM_MOUSEMOVE:
        break;
    default:
        return;
    }
    if (!m_link || msg.pt == m_lastCursor || m_displayIndex == KT_HELP_TIP || m_shownIndex == KT_HELP_TIP)
        return;
    if (!(m_styles & KTS_SHOW_INACTIVE) && !m_link->HasActiveWindow())
        return;
    m_lastCursor = msg.pt;
    CPoint client = m_link->ScreenToClient(m_parentWnd, msg.pt);
    const int tool = FindTool(client);
    if (tool < 0)
    {
        if ((m_displayRecord.behaviour & KTB_KEEP_OVER_TIP) && IsCursorInToolTip())
            return;
        Pop();
        m_displayIndex = -1;
        m_shownIndex = -1;
        return;
    }
    if (tool != m_shownIndex)
    {
        SetNewToolTip(tool, !IsVisible());
        return;
    }
    if (IsVisible() && (m_displayRecord.behaviour & KTB_KEEP_OVER_TIP))
        return;
    if (m_displayRecord.behaviour & KTB_MULTIPLE_SHOW)
        SetNewToolTip(tool, TRUE);
    else
        Pop();
}

void CKuToolTip::Pop()
{
    if (m_shownIndex == KT_HELP_TIP)
        m_shownIndex = -1;
    KillTimers(0);
    if (m_link)
        m_link->HideTip();
}

void CKuToolTip::KillTimers(UINT id)
{
    if (!m_link)
        return;
    if (id == 0 || id == KT_TIMER_SHOW)
        m_link->KillTimer(KT_TIMER_SHOW);
    if (id == 0 || id == KT_TIMER_HIDE)
        m_link->KillTimer(KT_TIMER_HIDE);
}

void CKuToolTip::SetNewToolTip(int index, BOOL withDelay)
{
    m_shownIndex = -1;
    KillTimers(0);
    if (m_link)
        m_link->HideTip();
    if (!IsExistTool(index))
        return;
    m_displayRecord = m_tools[index];
    m_displayIndex = index;
    if (withDelay && m_link)
        m_link->SetTimer(KT_TIMER_SHOW, m_initialDelay);
    else
        OnTimer(KT_TIMER_SHOW);
}

void CKuToolTip::OnTimer(UINT_PTR id)
{
    if (!m_link)
        return;
    if (id == KT_TIMER_SHOW)
    {
        Pop();
        int target = KT_HELP_TIP;
        CPoint pt = m_lastCursor;
        if (m_displayIndex != KT_HELP_TIP)
        {
            pt = m_link->GetCursorPos();
            CPoint client = m_link->ScreenToClient(m_parentWnd, pt);
            target = FindTool(client);
        }
        if (target == m_displayIndex && pt == m_lastCursor && IsEnabledIndexTool(target))
        {
            PrepareDisplayToolTip(&pt);
            if (m_autoPopDelay != 0 && !(m_displayRecord.behaviour & KTB_NO_AUTOPOP))
                m_link->SetTimer(KT_TIMER_HIDE, m_autoPopDelay);
        }
    }
    else if (id == KT_TIMER_HIDE)
    {
        if (IsCursorInToolTip() && (m_displayRecord.behaviour & KTB_NO_HIDE_OVER_TIP))
            return;
        Pop();
    }
}

// ---- showing ----

void CKuToolTip::PrepareDisplayToolTip(CPoint* screenPt)
{
    tagQVTOOLTIP_INFO& r = m_displayRecord;
    if (!(r.overrideMask & KTM_STYLES))
        r.styles = m_styles;
    if (!(r.overrideMask & KTM_EFFECT))
        r.effect = m_effect, r.granularity = m_granularity;
    if (!(r.overrideMask & KTM_COLORS))
        r.colorBegin = m_colors[KTC_BK_BEGIN], r.colorMid = m_colors[KTC_BK_MID], r.colorEnd = m_colors[KTC_BK_END];
    if (!(r.overrideMask & KTM_DIRECTION))
        r.direction = m_direction;
    if (!(r.overrideMask & KTM_BEHAVIOUR))
        r.behaviour = m_behaviour;

    if (m_notifyWnd && m_link->TipExists())
    {
        tagQVTOOLTIP_INFO copy = r;
        const CPoint topLeft = m_link->ScreenToClient(
            m_parentWnd, m_link->ClientToScreen(copy.toolWindow, CPoint(copy.bounds.left, copy.bounds.top)));
        copy.bounds = CRect(topLeft.x, topLeft.y, topLeft.x + r.bounds.Width(), topLeft.y + r.bounds.Height());
        SendNotify(screenPt, copy);
        const CRect bounds = r.bounds;
        r = copy;
        r.bounds = bounds;
    }

    if (!r.icon && r.text.IsEmpty())
        return;
    m_textSize = GetTooltipSize(r.text);
    m_iconSize = GetSizeIcon(r.icon);
    CSize content = m_textSize;
    if (m_iconSize.cx != 0 || m_iconSize.cy != 0)
    {
        content.cx =
            m_iconSize.cx + m_textSize.cx + (m_textSize.cx != 0 ? static_cast<int>(m_sizes[KTSZ_MARGIN_CX]) : 0);
        content.cy = std::max(m_iconSize.cy, m_textSize.cy);
    }
    int width = content.cx + 2 * static_cast<int>(m_sizes[KTSZ_MARGIN_CX]);
    int height =
        content.cy + static_cast<int>(m_sizes[KTSZ_ANCHOR_HEIGHT]) + 2 * static_cast<int>(m_sizes[KTSZ_MARGIN_CY]);
    if (r.styles & KTS_SHADOW)
        width += static_cast<int>(m_sizes[KTSZ_SHADOW_CX]), height += static_cast<int>(m_sizes[KTSZ_SHADOW_CY]);
    CRect rect(0, 0, width, height);
    if (r.effect >= KTE_NOISE && r.effect <= KTE_STROKES)
        SetShade(rect, r.effect, r.granularity, 5, r.colorBegin);
    DisplayToolTip(screenPt, &rect);
}

LRESULT CKuToolTip::SendNotify(CPoint* pt, tagQVTOOLTIP_INFO& ti)
{
    KTNM_DISPLAY notify;
    notify.idFrom = m_link->GetTipId();
    notify.pt = pt;
    notify.ti = &ti;
    m_link->SendNotify(m_notifyWnd, notify);
    return 0;
}

CRect CKuToolTip::CalculateInfoBoxRect(CPoint point, CSize boxSize, UINT direction, DWORD styles,
                                       UINT* usedDirection) const
{
    const CSize screen = m_link ? m_link->GetScreenSize() : CSize(0, 0);
    const int W = screen.cx, H = screen.cy, x = point.x, y = point.y, w = boxSize.cx, h = boxSize.cy;
    const int offset = static_cast<int>(m_sizes[KTSZ_ANCHOR_OFFSET]);
    UINT used = direction;
    int left = 0, right = w, top = 0, bottom = h;
    auto horizontal = [&](UINT d)
    {
        if (d == KTD_LEFT_TOP || d == KTD_LEFT_BOTTOM)
        {
            right = std::min(W, x + offset);
            left = right - w;
        }
        else if (x < offset)
            left = 0, right = w;
        else
            left = x - offset, right = left + w;
        return left >= 0 && right <= W;
    };
    auto vertical = [&](UINT d)
    {
        if (d == KTD_LEFT_TOP || d == KTD_RIGHT_TOP)
            bottom = y, top = y - h;
        else
            top = y, bottom = y + h;
        return top >= 0 && bottom <= H;
    };
    if (!horizontal(used))
    {
        used ^= 1; // 0 <-> 1, 2 <-> 3
        if (!horizontal(used))
            left = 0, right = w;
    }
    if (!vertical(used))
    {
        used ^= 2; // 0 <-> 2, 1 <-> 3
        if (!vertical(used))
            top = 0, bottom = h;
    }
    CRect rect(left, top, right, bottom);
    if ((styles & KTS_SHADOW) && (used == KTD_LEFT_TOP || used == KTD_LEFT_BOTTOM))
        rect.OffsetRect(static_cast<int>(m_sizes[KTSZ_SHADOW_CX]), static_cast<int>(m_sizes[KTSZ_SHADOW_CY]));
    if (usedDirection)
        *usedDirection = used;
    return rect;
}

void CKuToolTip::DisplayToolTip(CPoint* pt, CRect* rect)
{
    const DWORD styles = m_displayRecord.styles;
    const CSize size(rect->Width(), rect->Height());
    const CRect placed = CalculateInfoBoxRect(*pt, size, m_displayRecord.direction, styles, &m_usedDirection);
    CSize tipSize = size;
    if (styles & KTS_SHADOW)
        tipSize.cx -= static_cast<int>(m_sizes[KTSZ_SHADOW_CX]),
            tipSize.cy -= static_cast<int>(m_sizes[KTSZ_SHADOW_CY]);
    const CPoint local(pt->x - placed.left, pt->y - placed.top);
    m_tipRegion = GetWindowRegion(tipSize, local, m_usedDirection, styles, nullptr);
    const bool shadow = (styles & KTS_SHADOW) != 0;
    m_shadowRegion =
        shadow ? m_tipRegion.Moved(static_cast<int>(m_sizes[KTSZ_SHADOW_CX]), static_cast<int>(m_sizes[KTSZ_SHADOW_CY]))
               : KuTipRegion();
    m_link->ShowTip(CRect(placed.left, placed.top, placed.left + size.cx + 2, placed.top + size.cy + 2), m_tipRegion,
                    shadow ? &m_shadowRegion : nullptr);
}

KuTipRegion CKuToolTip::GetWindowRegion(CSize size, CPoint point, UINT direction, DWORD styles, CRect* box) const
{
    KuTipRegion region;
    CRect r(0, 0, size.cx, size.cy);
    const int anchorHeight = static_cast<int>(m_sizes[KTSZ_ANCHOR_HEIGHT]);
    const int offset = static_cast<int>(m_sizes[KTSZ_ANCHOR_OFFSET]);
    const int width = static_cast<int>(m_sizes[KTSZ_ANCHOR_WIDTH]);
    const bool above = direction == KTD_LEFT_TOP || direction == KTD_RIGHT_TOP;
    if (above)
        r.bottom -= anchorHeight;
    else
        r.top += anchorHeight;
    const int baseY = above ? r.bottom : r.top;
    region.box = r;
    if (styles & KTS_ROUNDED)
        region.ellipse = CSize(static_cast<int>(m_sizes[KTSZ_ROUNDED_CX]), static_cast<int>(m_sizes[KTSZ_ROUNDED_CY]));
    if (styles & KTS_ANCHOR)
    {
        const bool left = direction == KTD_LEFT_TOP || direction == KTD_LEFT_BOTTOM;
        const int x1 = left ? r.right - offset : r.left + offset;
        const int x2 = left ? x1 - width : x1 + width;
        region.hasAnchor = true;
        region.anchor[0] = point;
        region.anchor[1] = CPoint(x1, baseY);
        region.anchor[2] = CPoint(x2, baseY);
    }
    if (box)
        *box = r;
    return region;
}

// ---- painting ----

bool CKuToolTip::OnPaint(CKuDC& dc, const CRect& client)
{
    if (!IsEnabledIndexTool(m_displayIndex))
        return false;
    m_shownIndex = m_displayIndex;
    m_displayIndex = -1;
    OnDraw(dc, CRect(client.left, client.top, client.right - 1, client.bottom - 1));
    return true;
}

void CKuToolTip::OnDrawShadow(CKuDC& dc)
{
    dc.FillRegion(m_shadowRegion, m_colors[KTC_SHADOW]);
}

void CKuToolTip::OnDraw(CKuDC& dc, CRect rect)
{
    const tagQVTOOLTIP_INFO& r = m_displayRecord;
    dc.SetBkOpaque(false);
    if (r.styles & KTS_SHADOW)
    {
        OnDrawShadow(dc);
        rect.right -= static_cast<int>(m_sizes[KTSZ_SHADOW_CX]);
        rect.bottom -= static_cast<int>(m_sizes[KTSZ_SHADOW_CY]);
    }
    dc.SetClipRegion(&m_tipRegion);
    OnDrawBackground(dc, rect);
    dc.FrameRegion(m_tipRegion, m_colors[KTC_BORDER], static_cast<int>(m_sizes[KTSZ_BORDER_CX]),
                   static_cast<int>(m_sizes[KTSZ_BORDER_CY]));

    CRect content = rect;
    content.DeflateRect(static_cast<int>(m_sizes[KTSZ_MARGIN_CX]), static_cast<int>(m_sizes[KTSZ_MARGIN_CY]));
    if (m_usedDirection == KTD_LEFT_BOTTOM || m_usedDirection == KTD_RIGHT_BOTTOM)
        content.top += static_cast<int>(m_sizes[KTSZ_ANCHOR_HEIGHT]);
    else
        content.bottom -= static_cast<int>(m_sizes[KTSZ_ANCHOR_HEIGHT]);

    if (r.icon && (m_iconSize.cx || m_iconSize.cy))
    {
        int top = content.top;
        if (r.styles & KTS_VCENTER_ICON)
            top = content.top + (content.Height() - m_iconSize.cy) / 2;
        else if (r.styles & KTS_BOTTOM_ICON)
            top = content.bottom - m_iconSize.cy;
        dc.DrawIcon(r.icon, CPoint(content.left, top), m_iconSize);
        content.left += m_iconSize.cx + static_cast<int>(m_sizes[KTSZ_MARGIN_CX]);
    }
    if (r.styles & KTS_BOTTOM_TEXT)
        content.top = content.bottom - m_textSize.cy;
    else if (r.styles & KTS_VCENTER_TEXT)
        content.top = content.top + (content.Height() - m_textSize.cy) / 2;
    PrintTitleString(dc, content, r.text, FALSE);
    dc.SetClipRegion(nullptr);
}

CSize CKuToolTip::GetTooltipSize(const CString& text)
{
    std::unique_ptr<CKuDC> dc = m_link ? m_link->GetMeasureDC() : nullptr;
    if (!dc)
        return CSize(0, 0);
    return PrintTitleString(*dc, CRect(0, 0, 0, 0), text, TRUE);
}

// ---- tools ----

void CKuToolTip::AddTool(const tagQVTOOLTIP_INFO& ti)
{
    const int found = FindTool(ti.toolWindow, &ti.bounds);
    if (found >= 0)
        m_tools[found] = ti;
    else
        m_tools.push_back(ti);
}

void CKuToolTip::AddTool(HWND wnd, const CString& text, HICON icon, const RECT* rect, UINT id)
{
    tagQVTOOLTIP_INFO ti;
    ti.toolWindow = wnd;
    ti.toolId = id;
    ti.icon = icon;
    ti.text = text;
    ti.bounds = rect ? CRect(*rect) : CRect();
    AddTool(ti);
}

void CKuToolTip::AddTool(HWND wnd, const CString& text, UINT iconId, CSize iconSize, const RECT* rect, UINT id)
{
    AddTool(wnd, text, GetIconFromResources(iconId, iconSize), rect, id);
}

void CKuToolTip::AddTool(HWND wnd, UINT textId, HICON icon, const RECT* rect, UINT id)
{
    AddTool(wnd, LoadText(textId), icon, rect, id);
}

void CKuToolTip::AddTool(HWND wnd, UINT textId, UINT iconId, CSize iconSize, const RECT* rect, UINT id)
{
    AddTool(wnd, LoadText(textId), GetIconFromResources(iconId, iconSize), rect, id);
}

void CKuToolTip::AddDlgItemTool(UINT ctrlId, const CString& text)
{
    AddTool(m_link ? m_link->GetDlgItem(m_parentWnd, ctrlId) : nullptr, text, static_cast<HICON>(nullptr), nullptr, 0);
}

CString CKuToolTip::LoadText(UINT id) const
{
    return m_link ? m_link->LoadString(id) : CString();
}

HWND CKuToolTip::GetWndFromPoint(const CPoint& pt, BOOL withDisabled) const
{
    if (!m_link)
        return nullptr;
    const CPoint screen = m_link->ClientToScreen(m_parentWnd, pt);
    HWND hit = m_link->WindowFromPoint(screen);
    if (hit && hit == m_parentWnd)
        hit = m_link->ChildWindowFromPoint(m_parentWnd, pt, withDisabled != 0);
    return hit;
}

int CKuToolTip::FindTool(CPoint& pt)
{
    if (!m_link)
        return -1;
    HWND hit = GetWndFromPoint(pt, (m_styles & KTS_SHOW_DISABLED) != 0);
    pt = m_link->ClientToScreen(m_parentWnd, pt);
    if (!hit)
        return -1;
    const CPoint inHit = m_link->ScreenToClient(hit, pt);
    for (std::size_t i = 0; i < m_tools.size(); ++i)
        if (m_tools[i].toolWindow == hit && (m_tools[i].bounds.IsRectEmpty() || m_tools[i].bounds.PtInRect(inHit)))
            return static_cast<int>(i);
    return -1;
}

int CKuToolTip::FindTool(HWND wnd, const RECT* rect) const
{
    for (std::size_t i = 0; i < m_tools.size(); ++i)
        if (m_tools[i].toolWindow == wnd && (!rect || m_tools[i].bounds == CRect(*rect)))
            return static_cast<int>(i);
    return -1;
}

int CKuToolTip::FindTool(UINT id) const
{
    for (std::size_t i = 0; i < m_tools.size(); ++i)
        if (m_tools[i].toolId == id)
            return static_cast<int>(i);
    return -1;
}

BOOL CKuToolTip::GetTool(int index, tagQVTOOLTIP_INFO& ti) const
{
    if (!IsExistTool(index))
        return FALSE;
    ti = m_tools[index];
    return TRUE;
}

void CKuToolTip::SetAtTool(int index, const tagQVTOOLTIP_INFO& ti)
{
    if (IsExistTool(index))
        m_tools[index] = ti;
}

BOOL CKuToolTip::RemoveTool(int index)
{
    if (!IsExistTool(index))
        return FALSE;
    m_tools.erase(m_tools.begin() + index);
    return TRUE;
}

void CKuToolTip::RemoveAllTools()
{
    m_tools.clear();
}

// ---- help tips ----

void CKuToolTip::ShowHelpTooltip(const CPoint& pt, const tagQVTOOLTIP_INFO& ti)
{
    m_shownIndex = -1;
    m_displayIndex = KT_HELP_TIP;
    m_displayRecord = ti;
    m_lastCursor = m_link ? m_link->ClientToScreen(m_parentWnd, pt) : pt;
    OnTimer(KT_TIMER_SHOW);
}

void CKuToolTip::ShowHelpTooltip(const CPoint& pt, const CString& text, HICON icon)
{
    tagQVTOOLTIP_INFO ti;
    ti.toolWindow = m_parentWnd;
    ti.icon = icon;
    ti.text = text;
    ShowHelpTooltip(pt, ti);
}

void CKuToolTip::ShowHelpTooltip(const CPoint& pt, const CString& text, UINT iconId)
{
    ShowHelpTooltip(pt, text, GetIconFromResources(iconId, CSize(0, 0)));
}

void CKuToolTip::ShowHelpTooltip(const CPoint& pt, UINT textId, HICON icon)
{
    ShowHelpTooltip(pt, LoadText(textId), icon);
}

void CKuToolTip::ShowHelpTooltip(const CPoint& pt, UINT textId, UINT iconId)
{
    ShowHelpTooltip(pt, LoadText(textId), GetIconFromResources(iconId, CSize(0, 0)));
}

// ---- per-tool settings ----

tagQVTOOLTIP_INFO* CKuToolTip::ToolAt(int index)
{
    return IsExistTool(index) ? &m_tools[index] : nullptr;
}

const tagQVTOOLTIP_INFO* CKuToolTip::ToolAt(int index) const
{
    return IsExistTool(index) ? &m_tools[index] : nullptr;
}

void CKuToolTip::ModifyStyles(DWORD add, DWORD remove, int index)
{
    const DWORD old = GetStyles(index);
    const DWORD styles = add | (old & ~remove);
    if (tagQVTOOLTIP_INFO* tool = ToolAt(index))
        tool->styles = styles, tool->overrideMask |= KTM_STYLES;
    else
        m_styles = styles;
}

DWORD CKuToolTip::GetStyles(int index) const
{
    const tagQVTOOLTIP_INFO* tool = ToolAt(index);
    return tool && (tool->overrideMask & KTM_STYLES) ? tool->styles : m_styles;
}

void CKuToolTip::SetEffectBk(UINT effect, BYTE granularity, int index)
{
    if (tagQVTOOLTIP_INFO* tool = ToolAt(index))
        tool->effect = effect, tool->granularity = granularity, tool->overrideMask |= KTM_EFFECT;
    else
        m_effect = effect, m_granularity = granularity;
}

UINT CKuToolTip::GetEffectBk(int index) const
{
    BYTE granularity = 0;
    return GetEffectBk(granularity, index);
}

UINT CKuToolTip::GetEffectBk(BYTE& granularity, int index) const
{
    const tagQVTOOLTIP_INFO* tool = ToolAt(index);
    if (tool && (tool->overrideMask & KTM_EFFECT))
    {
        granularity = tool->granularity;
        return tool->effect;
    }
    granularity = m_granularity;
    return m_effect;
}

void CKuToolTip::SetGradientColors(COLORREF begin, COLORREF mid, COLORREF end, int index)
{
    if (tagQVTOOLTIP_INFO* tool = ToolAt(index))
    {
        tool->colorBegin = begin, tool->colorMid = mid, tool->colorEnd = end;
        tool->overrideMask |= KTM_COLORS;
    }
    else
        m_colors[KTC_BK_BEGIN] = begin, m_colors[KTC_BK_MID] = mid, m_colors[KTC_BK_END] = end;
}

void CKuToolTip::GetGradientColors(COLORREF& begin, COLORREF& mid, COLORREF& end, int index) const
{
    const tagQVTOOLTIP_INFO* tool = ToolAt(index);
    if (tool && (tool->overrideMask & KTM_COLORS))
        begin = tool->colorBegin, mid = tool->colorMid, end = tool->colorEnd;
    else
        begin = m_colors[KTC_BK_BEGIN], mid = m_colors[KTC_BK_MID], end = m_colors[KTC_BK_END];
}

void CKuToolTip::SetDirection(UINT direction, int index)
{
    if (direction > KTD_RIGHT_BOTTOM)
        return;
    if (tagQVTOOLTIP_INFO* tool = ToolAt(index))
        tool->direction = direction, tool->overrideMask |= KTM_DIRECTION;
    else
        m_direction = direction;
}

UINT CKuToolTip::GetDirection(int index) const
{
    const tagQVTOOLTIP_INFO* tool = ToolAt(index);
    return tool && (tool->overrideMask & KTM_DIRECTION) ? tool->direction : m_direction;
}

void CKuToolTip::SetBehaviour(UINT behaviour, int index)
{
    if (tagQVTOOLTIP_INFO* tool = ToolAt(index))
        tool->behaviour = behaviour, tool->overrideMask |= KTM_BEHAVIOUR;
    else
        m_behaviour = behaviour;
}

UINT CKuToolTip::GetBehaviour(int index) const
{
    const tagQVTOOLTIP_INFO* tool = ToolAt(index);
    return tool && (tool->overrideMask & KTM_BEHAVIOUR) ? tool->behaviour : m_behaviour;
}

void CKuToolTip::ModifyMaskTool(int index, UINT add, UINT remove)
{
    if (tagQVTOOLTIP_INFO* tool = ToolAt(index))
        tool->overrideMask = add | (tool->overrideMask & ~remove);
}

UINT CKuToolTip::GetMaskTool(int index) const
{
    const tagQVTOOLTIP_INFO* tool = ToolAt(index);
    return tool ? tool->overrideMask : 0;
}

// ---- tooltip-wide settings ----

void CKuToolTip::SetColor(int index, COLORREF color)
{
    if (index >= 0 && index < KTC_COUNT)
        m_colors[index] = color;
}

COLORREF CKuToolTip::GetColor(int index) const
{
    return index >= 0 && index < KTC_COUNT ? m_colors[index] : m_colors[KTC_FOREGROUND];
}

void CKuToolTip::SetDefaultColors()
{
    static constexpr COLORREF kFree[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                           0x008080, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF,
                                           0xFF00FF, 0x00FFFF, 0xC0C0C0, 0xFFFFFF};
    std::copy(std::begin(kFree), std::end(kFree), m_colors.begin());
    m_colors[KTC_FOREGROUND] = kInfoText;
    m_colors[KTC_BK_BEGIN] = kInfoBk;
    m_colors[KTC_BK_MID] = kInfoBk;
    m_colors[KTC_BK_END] = kInfoBk;
    m_colors[21] = 0xEE0000;
    m_colors[22] = 0x8B1A55;
    m_colors[23] = 0x0000FF;
    m_colors[KTC_SHADOW] = kBtnShadow;
    m_colors[KTC_BORDER] = kInfoText;
}

void CKuToolTip::SetSize(int index, UINT value)
{
    if (index >= 0 && index < KTSZ_COUNT)
        m_sizes[index] = value;
}

UINT CKuToolTip::GetSize(int index) const
{
    return index >= 0 && index < KTSZ_COUNT ? m_sizes[index] : 0;
}

void CKuToolTip::SetDefaultSizes(BOOL balloon)
{
    m_sizes = balloon ? kBalloonSizes : kPlainSizes;
}

void CKuToolTip::SetDelayTime(DWORD which, UINT ms)
{
    if (which == TTDT_AUTOPOP)
        m_autoPopDelay = ms;
    else if (which == TTDT_INITIAL)
        m_initialDelay = ms;
}

UINT CKuToolTip::GetDelayTime(DWORD which) const
{
    return which == TTDT_AUTOPOP ? m_autoPopDelay : which == TTDT_INITIAL ? m_initialDelay : 0;
}

void CKuToolTip::SetNotify(BOOL toParent)
{
    m_notifyWnd = toParent && m_parentWnd ? m_parentWnd : nullptr;
}

BOOL CKuToolTip::SetFont(const LOGFONTW* lf)
{
    if (lf)
        m_baseFont = *lf;
    return TRUE;
}

BOOL CKuToolTip::SetFont(LPCTSTR face, int points, BOOL underline, BOOL bold, BOOL strikeOut, BOOL italic)
{
    LOGFONTW lf;
    std::u16string name;
    for (const wchar_t* c = face; c && *c; ++c)
        name.push_back(static_cast<char16_t>(*c));
    SetLogFontFaceName(lf, name);
    lf.lfHeight = -MulDiv(points, m_link ? m_link->GetLogPixelsY() : 96, 72);
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfUnderline = underline ? 1 : 0;
    lf.lfStrikeOut = strikeOut ? 1 : 0;
    lf.lfItalic = italic ? 1 : 0;
    m_baseFont = lf;
    return TRUE;
}

void CKuToolTip::SetDefaultFont()
{
    LOGFONTW font;
    if (m_link && m_link->GetSystemFont(font))
        m_baseFont = font;
}

void CKuToolTip::GetFont(LOGFONTW* lf) const
{
    if (lf)
        *lf = m_baseFont;
}

void CKuToolTip::SetImageList(UINT bitmapId, int cx, int cy, int count, COLORREF mask)
{
    SetImageList(GetBitmapFromResources(bitmapId), cx, cy, count, mask);
}

void CKuToolTip::SetImageList(HBITMAP bitmap, int cx, int cy, int count, COLORREF mask)
{
    (void)count; // the images are the bitmap's cx-wide strips
    m_imageList = KuTipImageList();
    m_imageList.imageSize = CSize(cx, cy);
    if (!bitmap || !m_link || cx <= 0 || cy <= 0)
        return;
    m_imageList.bitmap = bitmap;
    m_imageList.mask = mask;
    m_imageList.count = m_link->GetBitmapSize(bitmap).cx / cx;
}

const KuTipImageList* CKuToolTip::GetImageList(CSize& size) const
{
    size = m_imageList.imageSize;
    return m_imageList.bitmap ? &m_imageList : nullptr;
}

void CKuToolTip::AddNameOfResource(const CString& name, UINT id, BYTE kind, COLORREF mask)
{
    if (name.IsEmpty() || id == 0 || kind >= 3)
        return;
    m_resourceNames.push_back(KuTipResourceName{name, id, kind, mask});
}

int CKuToolTip::FindIdOfResource(const CString& name) const
{
    for (std::size_t i = 0; i < m_resourceNames.size(); ++i)
        if (m_resourceNames[i].name.CompareNoCase(name) == 0)
            return static_cast<int>(i);
    return -1;
}

int CKuToolTip::FindNameOfResource(UINT id) const
{
    for (std::size_t i = 0; i < m_resourceNames.size(); ++i)
        if (m_resourceNames[i].id == id)
            return static_cast<int>(i);
    return -1;
}

void CKuToolTip::RemoveNameOfResource(int index)
{
    if (index >= 0 && index < static_cast<int>(m_resourceNames.size()))
        m_resourceNames.erase(m_resourceNames.begin() + index);
}
