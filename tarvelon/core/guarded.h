#pragma once

#include <mutex>
#include <utility>

/// A value that one thread replaces while others read it: a reader gets the old or the new value whole.
template <typename T>
class Guarded
{
public:
    Guarded() = default;
    explicit Guarded(T value) : m_value(std::move(value)) {}

    T get() const
    {
        std::scoped_lock lock(m_mutex);
        return m_value;
    }

    void set(T value)
    {
        std::scoped_lock lock(m_mutex);
        m_value = std::move(value);
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};
