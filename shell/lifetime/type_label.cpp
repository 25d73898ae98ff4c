/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name, and drops its
 * qualifiers: "quillet::PlayManager" becomes "PlayManager".
 */
#include "shell/lifetime/type_label.h"

#include <cxxabi.h>

#include <cstdlib>

namespace quillet {

std::string TypeLabel(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc; free also accepts the null of a failed call.
    std::free(demangled);
    if (const auto pos = name.rfind("::"); pos != std::string::npos) name.erase(0, pos + 2);
    return name;
}

}  // namespace quillet
