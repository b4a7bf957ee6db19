#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>

namespace lootline::engine {

// The children or the components of an object, owned and in order: sixteen bytes where a
// vector takes twenty-four, and one item kept in place of the array's pointer, for lists where
// most objects keep none or one (the leaves of a list of thousands).
template <class T>
class OwnedList {
public:
    OwnedList() = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    ~OwnedList() {
        for (T* item : *this) delete item;
        if (OnHeap()) delete[] many_;
    }

    std::uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t index) const { return *begin()[index]; }
    T* const* begin() const { return OnHeap() ? many_ : &one_; }
    T* const* end() const { return begin() + size_; }

    // Room for `count` in all, so that a list copied from one of known length takes no more.
    void Reserve(std::uint32_t count) {
        if (count > capacity()) Regrow(count);
    }
    T& Add(std::unique_ptr<T> item) {
        if (size_ == capacity()) Regrow(size_ * 2);
        T** items = data();
        items[size_] = item.release();
        return *items[size_++];
    }
    // Frees the items that match, keeping the others in their order, in one pass. The list
    // already holds only the others while the leaving ones are freed.
    template <class Leaves>
    void FreeIf(Leaves&& leaves) {
        T** items = data();
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < size_; ++i) {
            if (!leaves(*items[i])) std::swap(items[kept++], items[i]);
        }
        const std::uint32_t was = size_;
        size_ = kept;
        for (std::uint32_t i = kept; i < was; ++i) delete items[i];
    }
    // Frees `leaving`, items of this list in the order of their addresses, keeping the others
    // in their order, in one pass that reads only the list: a few items leaving a list of
    // thousands touch none of the others. The list already holds only the others while the
    // leaving ones are freed.
    void Free(std::span<T* const> leaving) {
        if (leaving.empty()) return;
        T** items = data();
        const std::less<T*> before;
        std::size_t left = leaving.size();
        std::uint32_t kept = 0;
        std::uint32_t i = 0;
        for (; i < size_ && left > 0; ++i) {
            T* item = items[i];
            const bool leaves = !before(item, leaving.front()) && !before(leaving.back(), item) &&
                                std::binary_search(leaving.begin(), leaving.end(), item, before);
            if (leaves)
                --left;
            else
                items[kept++] = item;
        }
        // The rest stays whole, moved up at once.
        std::move(items + i, items + size_, items + kept);
        size_ = kept + (size_ - i);
        for (T* item : leaving) delete item;
    }

private:
    bool OnHeap() const { return capacity_ > 1; }
    std::uint32_t capacity() const { return OnHeap() ? capacity_ : 1; }
    T** data() { return OnHeap() ? many_ : &one_; }
    void Regrow(std::uint32_t capacity) {
        T** grown = new T*[capacity];
        std::move(begin(), end(), grown);
        if (OnHeap()) delete[] many_;
        many_ = grown;
        capacity_ = capacity;
    }

    union {
        T* one_ = nullptr;  // while the list holds at most one
        T** many_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

}  // namespace lootline::engine
