#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The class name without its namespace, e.g. "LoadManager" for ::LoadManager or engine::LoadManager.
std::string typeName(const std::type_info& type);

template <class T>
std::string typeName() {
  return typeName(typeid(T));
}

}  // namespace engine
