#pragma once
// Message boxes of GirderDesk: every message of the platform's sink shown as
// a toolkit message dialog owned by the active window (none before the main
// window is shown).
#include "MessageSink.h"

class CKxWxMessageSink : public CMessageSink
{
public:
    int Show(const CString& text, const CString& title, UINT type) override;
};
