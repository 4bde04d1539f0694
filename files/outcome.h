#pragma once

#include <QString>

#include <utility>

// Whether an operation worked, or the reason why not, in words the user may read ("not a
// regular file", "Permission denied"). A read that yields a value fills the caller's
// variable and returns an Outcome. Tests compare reasons with their definitions
// (FileReason, RunReason, ConverterReason), never with copies of the words.
class [[nodiscard]] Outcome
{
public:
    static Outcome done() { return Outcome(true, QString()); }
    // A failure always says why: an empty reason is a fault of the caller, stopped in a
    // debug build and told as unknownReason() otherwise.
    static Outcome failed(QString reason)
    {
        Q_ASSERT_X(!reason.isEmpty(), "Outcome::failed", "a failure needs a reason");
        if (reason.isEmpty())
            reason = unknownReason();
        return Outcome(false, std::move(reason));
    }
    static QString unknownReason() { return QStringLiteral("the reason is not known"); }

    explicit operator bool() const { return m_done; }
    // Empty when it worked.
    const QString &reason() const { return m_reason; }

private:
    Outcome(bool done, QString reason) : m_done(done), m_reason(std::move(reason)) {}

    bool m_done;
    QString m_reason;
};
