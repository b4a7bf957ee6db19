#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace lootline::engine {

// The children or the components of an object, owned and in order: a pointer and two 32-bit
// counts, sixteen bytes where a vector takes twenty-four, for lists where most objects keep
// none or a few (the leaves of a list of thousands).
template <class T>
class OwnedList {
public:
    OwnedList() = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    ~OwnedList() {
        for (std::uint32_t i = 0; i < size_; ++i) delete items_[i];
        delete[] items_;
    }

    std::uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t index) const { return *items_[index]; }
    T* const* begin() const { return items_; }
    T* const* end() const { return items_ + size_; }

    // Room for `count` in all, so that a list copied from one of known length takes no more.
    void Reserve(std::uint32_t count) {
        if (count > capacity_) Regrow(count);
    }
    T& Add(std::unique_ptr<T> item) {
        if (size_ == capacity_) Regrow(capacity_ ? capacity_ * 2 : 1);
        items_[size_] = item.release();
        return *items_[size_++];
    }
    // Frees the items that match, keeping the others in their order, in one pass. The list
    // already holds only the others while the leaving ones are freed.
    template <class Leaves>
    void FreeIf(Leaves&& leaves) {
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < size_; ++i) {
            if (!leaves(*items_[i])) std::swap(items_[kept++], items_[i]);
        }
        const std::uint32_t was = size_;
        size_ = kept;
        for (std::uint32_t i = kept; i < was; ++i) delete items_[i];
    }

private:
    void Regrow(std::uint32_t capacity) {
        T** grown = new T*[capacity];
        std::move(items_, items_ + size_, grown);
        delete[] items_;
        items_ = grown;
        capacity_ = capacity;
    }

    T** items_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

}  // namespace lootline::engine
