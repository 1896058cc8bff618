// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

namespace kora {

// Why an update was not installed. Every refusal leaves the program folder as it was.
enum class Refusal {
    None,
    MissingKey,       // no public key in the settings: nothing can be verified
    BadKey,           // the settings' key is not 32 bytes of Base64
    TooLarge,         // the description or the package is over its size limit
    Malformed,        // not an update package, or its contents do not add up
    Truncated,        // shorter than the length its header declares
    Unsigned,         // the signed part is there, the signature is not
    BadSignature,     // not signed by the key the settings hold, or changed since
    InvalidVersion,   // the signed version is not a version (see version_number.h)
    NotNewer,         // the signed version is not newer than the running program
    VersionMismatch,  // the signed version is not the one the description announced
    UnsafePath,       // an entry would land outside the program folder or through a link
    InstallFailed,    // writing or moving a file failed; what was moved has been put back
};

class UpdateRefused : public std::runtime_error {
public:
    UpdateRefused(Refusal reason, const QString& message);

    Refusal reason() const { return m_reason; }
    // The Turkish text shown to the user and written to the log.
    const QString& message() const { return m_message; }

private:
    Refusal m_reason;
    QString m_message;
};

}  // namespace kora
