#pragma once

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <atomic>
#include <chrono>
#include <map>
#include <unordered_map>

namespace server {

/// An event loop for a thread of sockets that asks the system only for the sockets with something to do, so that the
/// cost of a wake does not grow with the number of sockets open. Qt's own loop hands the system all of them each time.
class EpollDispatcher final : public QAbstractEventDispatcher {
public:
    EpollDispatcher();
    ~EpollDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;

private:
    using Clock = std::chrono::steady_clock;

    /// The notifiers on one descriptor, one of each kind at most.
    struct Watch {
        QSocketNotifier* Read = nullptr;
        QSocketNotifier* Write = nullptr;
        QSocketNotifier* Exception = nullptr;
    };

    struct Timer {
        qint64 Interval = 0;
        Qt::TimerType Type = Qt::CoarseTimer;
        QObject* Object = nullptr;
        Clock::time_point Due;
        /// Its event is being delivered: a nested loop must not deliver it again.
        bool IsFiring = false;
    };

    static QSocketNotifier*& Slot(Watch& watch, QSocketNotifier::Type type);
    void Rearm(int descriptor, const Watch& watch, bool isNew);
    int GetWaitMilliseconds() const;
    bool ActivateSockets(int ready);
    bool FireTimers();

    int m_Epoll = -1;
    int m_Wake = -1;
    std::atomic<bool> m_IsInterrupted = false;
    /// A wake has been written and not yet read: the ones that follow it need not write again.
    std::atomic<bool> m_IsWakePending = false;
    std::unordered_map<int, Watch> m_Watches;
    std::map<int, Timer> m_Timers;
};

} // namespace server
