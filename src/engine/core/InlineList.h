#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace yard {

/// A list that keeps up to `N` elements inside itself, and only a longer one on the heap: a short list that is walked
/// often then costs no block of its own, and its elements lie beside whatever the owner keeps next to it. It offers the
/// part of std::vector that lists of neighbours need, and reflection reads and writes it as it does a vector. Like a
/// vector's, its block stays when it shrinks, so that removing elements moves none before them; a new copy of it
/// holds a short list inside again. Unlike a vector's, its elements move when the list is moved while they are inside
/// it.
template <class T, std::size_t N>
class InlineList {
    static_assert(N > 0, "an inline list keeps at least one element inside");

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    InlineList() noexcept {}
    InlineList(std::initializer_list<T> items) { Append(items.begin(), items.end()); }
    template <std::input_iterator Iterator>
    InlineList(Iterator first, Iterator last) {
        Append(first, last);
    }
    InlineList(const InlineList& other) { Append(other.begin(), other.end()); }
    InlineList(InlineList&& other) noexcept(std::is_nothrow_move_constructible_v<T>) { Take(other); }
    ~InlineList() { Release(); }

    InlineList& operator=(const InlineList& other) {
        if (this != &other) {
            clear();
            Append(other.begin(), other.end());
        }
        return *this;
    }
    InlineList& operator=(InlineList&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this != &other) {
            Release();
            _size = 0;
            _capacity = N;
            Take(other);
        }
        return *this;
    }

    T* data() noexcept { return OnHeap() ? _storage.heap : Inside(); }
    const T* data() const noexcept { return OnHeap() ? _storage.heap : Inside(); }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + _size; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + _size; }

    size_type size() const noexcept { return _size; }
    bool empty() const noexcept { return _size == 0; }
    size_type capacity() const noexcept { return _capacity; }
    static constexpr size_type inline_capacity() noexcept { return N; }

    T& operator[](size_type index) { return data()[index]; }
    const T& operator[](size_type index) const { return data()[index]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[_size - 1]; }
    const T& back() const { return data()[_size - 1]; }

    void reserve(size_type count) {
        if (count > _capacity) Grow(count);
    }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        T* placed = nullptr;
        if (_size < _capacity) {
            placed = std::construct_at(data() + _size, std::forward<Args>(args)...);
        } else {
            // The arguments may name one of the elements, which growing moves.
            T item(std::forward<Args>(args)...);
            Grow(_capacity * 2);
            placed = std::construct_at(data() + _size, std::move(item));
        }
        ++_size;
        return *placed;
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    void pop_back() {
        std::destroy_at(data() + _size - 1);
        --_size;
    }
    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        const auto from = static_cast<size_type>(first - begin());
        const auto count = static_cast<size_type>(last - first);
        T* items = data();
        std::move(items + from + count, items + _size, items + from);
        std::destroy(items + _size - count, items + _size);
        _size -= static_cast<std::uint32_t>(count);
        return begin() + from;
    }
    void clear() noexcept {
        std::destroy(begin(), end());
        _size = 0;
    }
    /// Default elements are added at the end, or the last ones dropped.
    void resize(size_type count) {
        if (count < _size) {
            erase(begin() + count, end());
            return;
        }
        reserve(count);
        std::uninitialized_value_construct(end(), data() + count);
        _size = static_cast<std::uint32_t>(count);
    }

    /// Removes every element equal to `value`, as std::erase does for a vector; gives how many went.
    template <class U>
    friend size_type erase(InlineList& list, const U& value) {
        const iterator kept = std::remove(list.begin(), list.end(), value);
        const auto removed = static_cast<size_type>(list.end() - kept);
        list.erase(kept, list.end());
        return removed;
    }

    friend bool operator==(const InlineList& a, const InlineList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    union Storage {
        alignas(T) std::byte inside[N * sizeof(T)];
        T* heap;
    };

    bool OnHeap() const noexcept { return _capacity > N; }
    T* Inside() noexcept { return std::launder(reinterpret_cast<T*>(_storage.inside)); }
    const T* Inside() const noexcept { return std::launder(reinterpret_cast<const T*>(_storage.inside)); }

    template <class Iterator>
    void Append(Iterator first, Iterator last) {
        if constexpr (std::forward_iterator<Iterator>) {
            reserve(_size + static_cast<size_type>(std::distance(first, last)));
        }
        for (; first != last; ++first) emplace_back(*first);
    }

    /// Moves the elements to a heap block of `count` places.
    void Grow(size_type count) {
        std::allocator<T> allocator;
        T* block = allocator.allocate(count);
        T* old = data();
        std::uninitialized_move(old, old + _size, block);
        std::destroy(old, old + _size);
        if (OnHeap()) allocator.deallocate(old, _capacity);
        _storage.heap = block;
        _capacity = static_cast<std::uint32_t>(count);
    }

    /// Takes what `other` holds, which is left empty; this list holds nothing yet.
    void Take(InlineList& other) {
        if (other.OnHeap()) {
            _storage.heap = other._storage.heap;
            _capacity = other._capacity;
            _size = other._size;
            other._capacity = N;
            other._size = 0;
            return;
        }
        std::uninitialized_move(other.begin(), other.end(), Inside());
        _size = other._size;
        other.clear();
    }

    void Release() noexcept {
        std::destroy(begin(), end());
        if (OnHeap()) std::allocator<T>().deallocate(_storage.heap, _capacity);
    }

    Storage _storage;
    std::uint32_t _size = 0;
    std::uint32_t _capacity = N;
};

} // namespace yard
