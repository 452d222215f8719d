#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace torivane::platform {

// Turns the signals by which the system asks a program to end (SIGTERM, SIGHUP, SIGINT) into a
// Qt signal on the event loop, where the tool can keep what it holds before it quits. While it
// lives, those signals no longer end the process at once. On Windows, where GUI programs are
// asked through the desktop session instead, it does nothing.
class Termination : public QObject {
    Q_OBJECT

public:
    explicit Termination(QObject* parent = nullptr);
    ~Termination() override;

Q_SIGNALS:
    void requested();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace torivane::platform
