// This test program serves no single request above 1 GiB, as a machine with little memory would not:
// a window that sets memory aside for answers not yet given then fails its test visibly, where an
// ordinary machine would hand out the untouched pages and hide it.
//
// Every plain form of new and delete is replaced, so that whatever one form allocates, the form that
// frees it hands back to the same allocator (the sanitizer checks that they match).
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t cap = std::size_t{1} << 30;

void* allocated(std::size_t size) noexcept
{
    return size <= cap ? std::malloc(size == 0 ? 1 : size) : nullptr;
}

void* allocatedOrThrown(std::size_t size)
{
    if (void* memory = allocated(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size)
{
    return allocatedOrThrown(size);
}

void* operator new[](std::size_t size)
{
    return allocatedOrThrown(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocated(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocated(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
