/*
 * Runs one thread's posted events, socket notifiers and timers on a single epoll instance. A round
 * sends the posted events, waits until a socket is ready, the next timer is due or a wake comes,
 * then activates notifiers and fires timers. The epoll registration of a descriptor follows its
 * notifiers with each change. Wakes arrive through an eventfd that epoll watches like a socket;
 * the maps have no lock and belong to the loop's thread.
 */
#include "server/host/EpollDispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace server {
namespace {

// Sockets ready beyond this many are not lost: they stay ready, and epoll reports them in a later
// round.
constexpr int kMostEventsAWake = 256;

} // namespace

EpollDispatcher::EpollDispatcher()
    : m_Epoll(epoll_create1(EPOLL_CLOEXEC)), m_Wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (m_Epoll < 0 || m_Wake < 0) {
        throw std::runtime_error("Cannot start a socket thread's event loop");
    }
    epoll_event wake{};
    wake.events = EPOLLIN;
    wake.data.fd = m_Wake;
    epoll_ctl(m_Epoll, EPOLL_CTL_ADD, m_Wake, &wake);
}

EpollDispatcher::~EpollDispatcher() {
    ::close(m_Wake);
    ::close(m_Epoll);
}

// Gives the field itself, so that callers can set or clear it; a type other than Read or Write
// ends at Exception.
QSocketNotifier*& EpollDispatcher::Slot(Watch& watch, QSocketNotifier::Type type) {
    switch (type) {
    case QSocketNotifier::Read:
        return watch.Read;
    case QSocketNotifier::Write:
        return watch.Write;
    case QSocketNotifier::Exception:
        break;
    }
    return watch.Exception;
}

void EpollDispatcher::Rearm(int descriptor, const Watch& watch, bool isNew) {
    epoll_event wanted{};
    // The mask replaces the old one, so it is built from all the notifiers left: with Read and
    // Write set it is EPOLLIN | EPOLLOUT. epoll reports hang-ups and errors without being asked.
    wanted.events = (watch.Read ? EPOLLIN : 0u) | (watch.Write ? EPOLLOUT : 0u) | (watch.Exception ? EPOLLPRI : 0u);
    wanted.data.fd = descriptor;
    epoll_ctl(m_Epoll, isNew ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, descriptor, &wanted);
}

void EpollDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    const int descriptor = static_cast<int>(notifier->socket());
    // A descriptor's second notifier finds the watch of the first, and the registration is then
    // changed, as adding a descriptor twice fails.
    const auto [found, isNew] = m_Watches.try_emplace(descriptor);
    Slot(found->second, notifier->type()) = notifier;
    Rearm(descriptor, found->second, isNew);
}

void EpollDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    const int descriptor = static_cast<int>(notifier->socket());
    const auto found = m_Watches.find(descriptor);
    if (found == m_Watches.end()) {
        return;
    }
    QSocketNotifier*& slot = Slot(found->second, notifier->type());
    // A later notifier of the same kind may have taken the slot, and must keep it.
    if (slot == notifier) {
        slot = nullptr;
    }
    const Watch& watch = found->second;
    if (!watch.Read && !watch.Write && !watch.Exception) {
        epoll_ctl(m_Epoll, EPOLL_CTL_DEL, descriptor, nullptr);
        m_Watches.erase(found);
    } else {
        Rearm(descriptor, watch, false);
    }
}

void EpollDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) {
    m_Timers[timerId] = {interval, timerType, object, Clock::now() + std::chrono::milliseconds(interval)};
}

bool EpollDispatcher::unregisterTimer(int timerId) {
    return m_Timers.erase(timerId) > 0;
}

bool EpollDispatcher::unregisterTimers(QObject* object) {
    return std::erase_if(m_Timers, [object](const auto& timer) { return timer.second.Object == object; }) > 0;
}

QList<QAbstractEventDispatcher::TimerInfo> EpollDispatcher::registeredTimers(QObject* object) const {
    QList<TimerInfo> timers;
    for (const auto& [id, timer] : m_Timers) {
        if (timer.Object == object) {
            timers.append({id, static_cast<int>(timer.Interval), timer.Type});
        }
    }
    return timers;
}

int EpollDispatcher::remainingTime(int timerId) {
    const auto found = m_Timers.find(timerId);
    if (found == m_Timers.end()) {
        return -1;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(found->second.Due - Clock::now());
    return std::max(0, static_cast<int>(left.count()));
}

// Every posted event wakes the loop, and an answer is two: one write a round is enough.
void EpollDispatcher::wakeUp() {
    if (m_IsWakePending.exchange(true)) {
        return;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_Wake, &one, sizeof one);
}

void EpollDispatcher::interrupt() {
    m_IsInterrupted = true;
    wakeUp();
}

int EpollDispatcher::GetWaitMilliseconds() const {
    // With no timer to wait for this stays -1, which lets epoll_wait block until a descriptor is
    // ready.
    int wait = -1;
    const Clock::time_point now = Clock::now();
    for (const auto& [id, timer] : m_Timers) {
        if (!timer.IsFiring) {
            // Rounded up: 0.4 ms left gives 1, where 0 would have the loop spin until the timer is
            // due.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(timer.Due - now).count();
            wait = wait < 0 ? static_cast<int>(std::max<std::int64_t>(0, left))
                            : std::min(wait, static_cast<int>(std::max<std::int64_t>(0, left)));
        }
    }
    return wait;
}

bool EpollDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    emit awake();
    QCoreApplication::sendPostedEvents();
    // An interrupt that comes after this check still ends the wait, through the wake's descriptor.
    const bool canWait = flags.testFlag(QEventLoop::WaitForMoreEvents) && !m_IsInterrupted;
    if (canWait) {
        emit aboutToBlock();
    }
    std::array<epoll_event, kMostEventsAWake> events{};
    const int ready = epoll_wait(m_Epoll, events.data(), kMostEventsAWake, canWait ? GetWaitMilliseconds() : 0);
    if (canWait) {
        emit awake();
    }
    // The events just fetched are dropped here, but the sockets stay ready and the wake unread, so
    // the next round gets them again.
    if (m_IsInterrupted.exchange(false)) {
        return false;
    }
    bool didWork = false;
    for (int i = 0; i < ready; ++i) {
        const int descriptor = events[static_cast<size_t>(i)].data.fd;
        const std::uint32_t happened = events[static_cast<size_t>(i)].events;
        if (descriptor == m_Wake) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_Wake, &count, sizeof count);
            // Only once it has been read: a wake that comes between is then written again, or was posted before the
            // next look at the posted events.
            m_IsWakePending = false;
            continue;
        }
        // A hang-up or an error counts as both readable and writable, so that either handler
        // learns of it: EPOLLHUP alone activates Read and Write, not Exception.
        const std::array<std::pair<QSocketNotifier::Type, std::uint32_t>, 3> kinds = {
            {{QSocketNotifier::Read, EPOLLIN | EPOLLHUP | EPOLLERR},
             {QSocketNotifier::Write, EPOLLOUT | EPOLLHUP | EPOLLERR},
             {QSocketNotifier::Exception, EPOLLPRI}}};
        for (const auto& [type, mask] : kinds) {
            // Looked up again each time: the last notifier's handler may have removed this one.
            const auto found = m_Watches.find(descriptor);
            if (found == m_Watches.end()) {
                break;
            }
            if (QSocketNotifier* notifier = Slot(found->second, type); notifier && (happened & mask) != 0) {
                QEvent activated(QEvent::SockAct);
                QCoreApplication::sendEvent(notifier, &activated);
                didWork = true;
            }
        }
    }
    // The timers come first in the expression, as they must fire even when a socket has done work.
    return FireTimers() || didWork;
}

bool EpollDispatcher::FireTimers() {
    const Clock::time_point now = Clock::now();
    // The ids are gathered first, as a handler may add or remove timers and so upset a walk over
    // the map.
    std::vector<int> due;
    for (const auto& [id, timer] : m_Timers) {
        if (!timer.IsFiring && timer.Due <= now) {
            due.push_back(id);
        }
    }
    for (const int id : due) {
        auto found = m_Timers.find(id);
        if (found == m_Timers.end()) {
            continue;
        }
        // Counted from now, so that missed turns are not made up: with an interval of 100 ms, a
        // timer due at 1000 that fires at 1250 is next due at 1350.
        found->second.Due = now + std::chrono::milliseconds(found->second.Interval);
        found->second.IsFiring = true;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(found->second.Object, &event);
        // The handler may have stopped the timer, or its object.
        if (found = m_Timers.find(id); found != m_Timers.end()) {
            found->second.IsFiring = false;
        }
    }
    return !due.empty();
}

} // namespace server
