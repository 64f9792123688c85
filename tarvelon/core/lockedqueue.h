#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

/// A first-in-first-out queue between threads. A producer never waits: a queue with a limit drops its oldest element.
template <typename T>
class LockedQueue
{
public:
    static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

    LockedQueue() = default;
    explicit LockedQueue(std::size_t limit) : m_limit(limit) {}

    void push(const T& element) { push(std::span(&element, 1)); }

    void push(std::span<const T> elements)
    {
        if (!elements.empty())
            (void)pushIf(elements, [] { return true; });
    }

    /// Pushes only when `accepts()` holds, tested under the lock: once takeQueueAfter() has changed what it tests, no
    /// push that tested it before can still add its elements.
    template <typename Condition>
    bool pushIf(std::span<const T> elements, Condition accepts)
    {
        {
            std::scoped_lock lock(m_mutex);
            if (!accepts())
                return false;
            m_elements.insert(m_elements.end(), elements.begin(), elements.end());
            trim();
        }
        m_filled.notify_all();
        return true;
    }

    /// A lower limit drops the oldest elements at once.
    void setLimit(std::size_t limit)
    {
        std::scoped_lock lock(m_mutex);
        m_limit = limit;
        trim();
    }

    /// The number of elements that gave way to newer ones since the last call.
    std::uint64_t takeDropped()
    {
        std::scoped_lock lock(m_mutex);
        return std::exchange(m_dropped, 0);
    }

    std::optional<T> front() const
    {
        std::scoped_lock lock(m_mutex);
        return m_elements.empty() ? std::nullopt : std::optional(m_elements.front());
    }

    void popFront() { takeFront(); }

    std::optional<T> takeFront()
    {
        return takeMatching([](const T&) { return true; });
    }

    /// Takes the oldest element that `matches` accepts and leaves the others.
    template <typename Predicate>
    std::optional<T> takeMatching(Predicate matches)
    {
        std::scoped_lock lock(m_mutex);
        return extract(matches);
    }

    /// As takeMatching(), but waits for such an element. Gives nothing after the time-out or a stop request.
    template <typename Predicate>
    std::optional<T> waitAndTakeFirst(std::stop_token stop, std::chrono::milliseconds timeout, Predicate matches)
    {
        std::optional<T> found;
        std::unique_lock lock(m_mutex);
        m_filled.wait_for(lock, stop, timeout, [&] { return found || (found = extract(matches)); });
        return found;
    }

    std::vector<T> takeAll()
    {
        std::unique_lock lock(m_mutex);
        return drain(lock);
    }

    /// Takes every element as it lies, without a copy, whatever their number.
    std::deque<T> takeQueue()
    {
        return takeQueueAfter([] {});
    }

    /// Makes `change` under the lock, then takes every element as takeQueue() does.
    template <typename Change>
    std::deque<T> takeQueueAfter(Change change)
    {
        std::deque<T> taken;
        std::scoped_lock lock(m_mutex);
        change();
        taken.swap(m_elements);
        return taken;
    }

    /// As waitAndTakeAll(), without a copy.
    std::deque<T> waitAndTakeQueue(std::stop_token stop)
    {
        std::deque<T> taken;
        std::unique_lock lock(m_mutex);
        m_filled.wait(lock, stop, [this] { return !m_elements.empty(); });
        taken.swap(m_elements);
        return taken;
    }

    /// Waits for elements and takes them all. After a stop request it gives what is left, in the end nothing.
    std::vector<T> waitAndTakeAll(std::stop_token stop)
    {
        std::unique_lock lock(m_mutex);
        m_filled.wait(lock, stop, [this] { return !m_elements.empty(); });
        return drain(lock);
    }

    /// The same, giving nothing after the time-out.
    std::vector<T> waitAndTakeAll(std::stop_token stop, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_mutex);
        m_filled.wait_for(lock, stop, timeout, [this] { return !m_elements.empty(); });
        return drain(lock);
    }

    /// A copy of the elements, oldest first.
    std::vector<T> snapshot() const
    {
        std::scoped_lock lock(m_mutex);
        return {m_elements.begin(), m_elements.end()};
    }

    template <typename Predicate>
    void eraseIf(Predicate matches)
    {
        std::scoped_lock lock(m_mutex);
        std::erase_if(m_elements, matches);
    }

    void clear()
    {
        std::scoped_lock lock(m_mutex);
        m_elements.clear();
    }

    int size() const
    {
        std::scoped_lock lock(m_mutex);
        return static_cast<int>(m_elements.size());
    }

private:
    void trim()
    {
        // One at a time: a push of one element, as while a trigger is armed, would pay a fifth more for a range erase.
        for (; m_elements.size() > m_limit; ++m_dropped)
            m_elements.pop_front();
    }

    template <typename Predicate>
    std::optional<T> extract(Predicate& matches)
    {
        const auto position = std::ranges::find_if(m_elements, matches);
        if (position == m_elements.end())
            return std::nullopt;
        std::optional<T> element = std::move(*position);
        m_elements.erase(position);
        return element;
    }

    std::vector<T> drain(std::unique_lock<std::mutex>& lock)
    {
        if (m_elements.empty())
            return {};
        std::deque<T> taken;
        taken.swap(m_elements);
        lock.unlock(); // Producers need not wait for the copy.
        return {taken.begin(), taken.end()};
    }

    mutable std::mutex m_mutex;
    std::condition_variable_any m_filled;
    std::deque<T> m_elements;
    std::size_t m_limit = kUnlimited;
    std::uint64_t m_dropped = 0;
};
