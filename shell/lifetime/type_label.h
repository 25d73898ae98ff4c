#pragma once
// The readable, unqualified name of a type for log lines ("PlayManager").
#include <string>
#include <typeinfo>

namespace quillet {

std::string TypeLabel(const std::type_info& type);

}  // namespace quillet
