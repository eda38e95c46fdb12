#pragma once
// A stack of fixed capacity that refuses a push when full instead of running over.
#include <array>
#include <cstddef>

template <class T, std::size_t Capacity>
class BoundedStack {
public:
    static constexpr std::size_t capacity = Capacity;

    [[nodiscard]] bool push(T value)
    {
        if (m_size == Capacity) return false;
        m_entries[m_size++] = value;
        return true;
    }
    void pop()
    {
        if (m_size > 0) --m_size;
    }
    T top() const { return m_entries[m_size - 1]; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    void clear() { m_size = 0; }

private:
    std::array<T, Capacity> m_entries{};
    std::size_t m_size = 0;
};
