/*
 * Turns a null dereference into a logic_error that names the pointer type, demangled where
 * possible.
 */
#include "engine/core/Ref.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <string>

void ThrowNullRef(const std::type_info& pointerType) {
    // __cxa_demangle allocates with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("used a null or destroyed ") + (name ? name.get() : pointerType.name()));
}
