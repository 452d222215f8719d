#pragma once

#include <QString>

#include <utility>

namespace torivane::platform {

// Outcome of an operation that can fail: success, or a message for the player that names
// the file and the system's reason.
class [[nodiscard]] Result {
public:
    static Result success() { return Result(); }
    static Result failure(QString message) { return Result(std::move(message)); }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const QString& errorText() const { return m_error; }

private:
    Result() = default;
    explicit Result(QString message)
        : m_failed(true)
        , m_error(std::move(message)) {}

    bool m_failed = false;
    QString m_error;
};

} // namespace torivane::platform
