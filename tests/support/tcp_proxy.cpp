// SPDX-License-Identifier: MIT
#include "support/tcp_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace kora::test {

namespace {

// Builds an IPv4 loopback address in network byte order; port 0 asks the system for any free port.
sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

struct Pair {
    int client;
    int server;  // -1 in a black hole
};

}  // namespace

TcpProxy::TcpProxy(int target_port) : m_target_port(target_port) {
    m_listen_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    // The socket, bind, listen and the wake pipe must all succeed, because loop() polls both
    // m_listen_fd and m_wake[0].
    if (m_listen_fd < 0 || ::bind(m_listen_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(m_listen_fd, 16) != 0 || ::pipe(m_wake) != 0) {
        throw std::runtime_error("proxy: cannot listen");
    }
    // Reads back the port the system chose for the bind to port 0, which port() then reports to
    // tests.
    socklen_t len = sizeof a;
    ::getsockname(m_listen_fd, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    // The thread starts last, after every descriptor it polls exists.
    m_thread = std::thread([this] { loop(); });
}

TcpProxy::~TcpProxy() {
    // m_stop is set before the wake byte is written, so the woken poll finds it set and the loop
    // exits; the byte itself is never read.
    m_stop = true;
    [[maybe_unused]] auto n = ::write(m_wake[1], "x", 1);
    m_thread.join();
    ::close(m_listen_fd);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void TcpProxy::loop() {
    std::vector<Pair> pairs;
    char buffer[65536];
    while (!m_stop) {
        // Slots 0 and 1 are the listener and the wake pipe; each pair then adds its client and,
        // only if it has one, its server, the same order the walk from index 2 follows.
        std::vector<pollfd> fds{{m_listen_fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        for (const Pair& p : pairs) {
            fds.push_back({p.client, POLLIN, 0});
            if (p.server >= 0)
                fds.push_back({p.server, POLLIN, 0});
        }
        // The 200 ms timeout lets m_stop be rechecked even without the wake byte; a failed poll
        // simply retries.
        if (::poll(fds.data(), fds.size(), 200) < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            const int client = ::accept(m_listen_fd, nullptr, nullptr);
            if (client >= 0) {
                int server = -1;
                // Black-hole mode is read once per accept: a client accepted in it never gets a
                // server, even after the mode is switched off.
                if (!m_black_hole) {
                    server = ::socket(AF_INET, SOCK_STREAM, 0);
                    sockaddr_in a = loopback(m_target_port);
                    // If the target refuses, the client is closed at once instead of being kept as
                    // a pair.
                    if (::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                        ::close(server);
                        ::close(client);
                        continue;
                    }
                }
                pairs.push_back({client, server});
            }
            continue;  // the pair list changed: poll again with the new set
        }
        size_t k = 2;
        std::vector<size_t> closed;
        for (size_t i = 0; i < pairs.size(); ++i) {
            Pair& p = pairs[i];
            const short client_events = fds[k++].revents;
            const short server_events = p.server >= 0 ? fds[k++].revents : 0;
            bool gone = false;
            if (client_events & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::read(p.client, buffer, sizeof buffer);
                if (n <= 0) {
                    gone = true;
                } else if (!m_black_hole && p.server >= 0) {
                    // A short write counts as a lost connection; the unsent part is not retried.
                    gone = ::write(p.server, buffer, static_cast<size_t>(n)) != n;
                }
            }
            // In black-hole mode, replies on pairs connected earlier are still read but dropped.
            if (!gone && (server_events & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t n = ::read(p.server, buffer, sizeof buffer);
                if (n <= 0) {
                    gone = true;
                } else if (!m_black_hole) {
                    gone = ::write(p.client, buffer, static_cast<size_t>(n)) != n;
                }
            }
            if (gone)
                closed.push_back(i);
        }
        // Erasing from the highest index down keeps the lower recorded indices valid; with closed
        // = {1, 3}, pair 3 goes first and index 1 still names the same pair.
        for (auto it = closed.rbegin(); it != closed.rend(); ++it) {
            ::close(pairs[*it].client);
            if (pairs[*it].server >= 0)
                ::close(pairs[*it].server);
            pairs.erase(pairs.begin() + static_cast<long>(*it));
        }
    }
    // Pairs still open at stop are closed here, since they exist only in this thread's local list.
    for (const Pair& p : pairs) {
        ::close(p.client);
        if (p.server >= 0)
            ::close(p.server);
    }
}

}  // namespace kora::test
