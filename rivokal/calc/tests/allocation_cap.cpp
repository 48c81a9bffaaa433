// This test program serves no single request above 1 GiB, as a machine with little memory would not:
// a window that sets memory aside for answers not yet given then fails its test visibly, where an
// ordinary machine would hand out the untouched pages and hide it.
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t cap = std::size_t{1} << 30;

} // namespace

void* operator new(std::size_t size)
{
    if (size <= cap) {
        if (void* memory = std::malloc(size == 0 ? 1 : size)) {
            return memory;
        }
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
