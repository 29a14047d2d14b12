#include "DxfFileSink.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace cadhost {

DxfFileSink::DxfFileSink(int fd, size_t capacity) : m_fd(fd), m_capacity(capacity) {}

DxfFileSink::~DxfFileSink()
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_busy; });
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool DxfFileSink::startThread()
{
    if (m_thread.joinable() || m_inline)
        return !m_inline;
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        m_inline = true;
    }
    return !m_inline;
}

std::unique_ptr<char[]> DxfFileSink::write(std::unique_ptr<char[]> data, size_t size)
{
    if (!startThread()) {
        if (m_error == 0)
            m_error = writeOut(data.get(), size);
        return data;
    }
    std::unique_ptr<char[]> next;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_busy; });
        m_pending = std::move(data);
        m_pendingSize = size;
        m_busy = true;
        next = std::move(m_spare);
    }
    m_changed.notify_all();
    if (!next)
        next.reset(new char[m_capacity]);
    return next;
}

void DxfFileSink::wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return !m_busy; });
}

int DxfFileSink::error() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

void DxfFileSink::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_busy || m_stop; });
        if (!m_busy)
            return;
        std::unique_ptr<char[]> data = std::move(m_pending);
        const size_t size = m_pendingSize;
        const bool failed = m_error != 0;
        lock.unlock();
        const int error = failed ? 0 : writeOut(data.get(), size);
        lock.lock();
        if (error != 0)
            m_error = error;
        m_spare = std::move(data);
        m_busy = false;
        m_changed.notify_all();
    }
}

int DxfFileSink::writeOut(const char* data, size_t size) const
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 && errno != 0 ? errno : EIO;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

} // namespace cadhost
