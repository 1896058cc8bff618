// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>

#include "app/password_store.h"

namespace kora::test {

// A keyring in memory; `working` false plays a desktop without a keyring.
class FakePasswordStore final : public PasswordStore {
public:
    std::optional<QString> read(const QString& key) override {
        if (!working || !entries.contains(key))
            return std::nullopt;
        return entries.value(key);
    }
    bool write(const QString& key, const QString& password) override {
        if (!working)
            return false;
        entries.insert(key, password);
        return true;
    }
    void remove(const QString& key) override { entries.remove(key); }

    QHash<QString, QString> entries;
    bool working = true;
};

}  // namespace kora::test
