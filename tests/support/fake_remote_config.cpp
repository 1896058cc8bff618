// SPDX-License-Identifier: MIT
#include "support/fake_remote_config.h"

namespace kora::test {

RemoteConfig FakeRemoteConfig::fetch() {
    // Counted before the check, so failed fetches are counted too.
    ++m_fetches;
    if (!m_config)
        throw RemoteConfigError("HTTP/1.1 404 Not Found");
    // Returned by value, so a later set() does not change it.
    return *m_config;
}

}  // namespace kora::test
