// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <thread>

namespace kora::test {

// A loopback TCP relay to a real server that can be switched into a black hole: from then on
// it keeps accepting and reading but never answers, like a link whose far end has vanished
// without a reset. Runs on its own thread, so the connection under test may block.
class TcpProxy {
public:
    explicit TcpProxy(int target_port);
    ~TcpProxy();
    TcpProxy(const TcpProxy&) = delete;
    TcpProxy& operator=(const TcpProxy&) = delete;

    int port() const { return m_port; }
    void set_black_hole(bool on) { m_black_hole = on; }

private:
    void loop();

    int m_target_port;
    int m_listen_fd = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_black_hole{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace kora::test
