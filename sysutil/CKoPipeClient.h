#pragma once
// Client of a message-mode named pipe: connects to a served name, then
// writes requests and reads replies.
#include "CKoNamedPipe.h"

class CKoPipeClient
{
public:
    CKoPipeClient() = default;
    // Disconnects when connected.
    virtual ~CKoPipeClient() = default;
    CKoPipeClient(const CKoPipeClient&) = delete;
    CKoPipeClient& operator=(const CKoPipeClient&) = delete;

    // False for an empty name or when nothing serves it (there is no wait
    // for a free instance); true at once when already connected. A fresh
    // connection reads in byte mode: call SetMode(false, true) for messages.
    virtual bool ConnectToServer(const CString& pipeName);
    // True when not connected.
    virtual bool DisconnectFromServer();
    virtual bool ReadData(void* buffer, DWORD count, DWORD& done, KoOverlapped* overlapped);
    virtual bool WriteData(const void* buffer, DWORD count, DWORD& done, KoOverlapped* overlapped);
    virtual bool IsConnectedToServer();
    virtual bool SetMode(bool byteMode, bool blocking);

private:
    CKoNamedPipe m_hPipe;
};
