#pragma once
// A stack of fixed capacity that refuses a push when full instead of running over.
#include <array>
#include <cstddef>

namespace boardfile {

template <class T, std::size_t Capacity>
class BoundedStack {
public:
    static constexpr std::size_t capacity = Capacity;

    [[nodiscard]] bool push(T value)
    {
        if (size_ == Capacity) return false;
        entries_[size_++] = value;
        return true;
    }
    void pop()
    {
        if (size_ > 0) --size_;
    }
    T top() const { return entries_[size_ - 1]; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }

private:
    std::array<T, Capacity> entries_{};
    std::size_t size_ = 0;
};

} // namespace boardfile
