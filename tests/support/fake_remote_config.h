// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "platform/remote_config.h"

namespace kora::test {

// Remote configuration document under the test's control: a fixed document, or a failure.
class FakeRemoteConfig final : public RemoteConfigSource {
public:
    RemoteConfig fetch() override;

    void set(RemoteConfig config) { m_config = std::move(config); }
    void fail() { m_config.reset(); }
    int fetches() const { return m_fetches; }

private:
    std::optional<RemoteConfig> m_config;
    int m_fetches = 0;
};

}  // namespace kora::test
