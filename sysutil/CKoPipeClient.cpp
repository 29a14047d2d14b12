#include "CKoPipeClient.h"

bool CKoPipeClient::ConnectToServer(const CString& pipeName)
{
    if (pipeName.IsEmpty())
        return false;
    if (m_hPipe.IsOpen())
        return true;
    return m_hPipe.Open(pipeName.GetString()) != 0;
}

bool CKoPipeClient::DisconnectFromServer()
{
    if (!m_hPipe.IsOpen())
        return true;
    return m_hPipe.Close() != 0;
}

bool CKoPipeClient::ReadData(void* buffer, DWORD count, DWORD& done, KoOverlapped* overlapped)
{
    if (!m_hPipe.IsOpen())
        return false;
    return m_hPipe.Read(buffer, count, done, overlapped) != 0;
}

bool CKoPipeClient::WriteData(const void* buffer, DWORD count, DWORD& done, KoOverlapped* overlapped)
{
    if (!m_hPipe.IsOpen())
        return false;
    return m_hPipe.Write(buffer, count, done, overlapped) != 0;
}

bool CKoPipeClient::IsConnectedToServer()
{
    return m_hPipe.IsOpen();
}

bool CKoPipeClient::SetMode(bool byteMode, bool blocking)
{
    if (!m_hPipe.IsOpen())
        return false;
    return m_hPipe.SetMode(byteMode ? 1 : 0, blocking ? 1 : 0) != 0;
}
