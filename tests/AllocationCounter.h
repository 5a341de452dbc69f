#pragma once
// Counts heap allocations while `allocationCounting` is set. Include it in one file of a test program: it
// replaces the program's operator new and delete.
#include <cstdlib>
#include <new>

namespace {
bool allocationCounting = false;
long allocationCount = 0;
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // malloc and free pair up here

void* operator new(std::size_t size) {
    if (allocationCounting) ++allocationCount;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The standard library's temporary buffers (stable_sort) take the nothrow form; it must pair with the same free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (allocationCounting) ++allocationCount;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
