#pragma once

#include <array>

#include "core/util/Vectors.h"

// Direction of a straight move.
enum class WardType { Up = 0, Down = 1, Left = 2, Right = 3 };

// The opposite direction, by value (Up and Down swap, Left and Right swap).
enum class WardTypeOpposite { Up = 1, Down = 0, Left = 3, Right = 2 };

// Unit vector of each direction, indexed by WardType.
inline constexpr std::array<Vector3, 4> kWardVectors{Vector3{0, 1, 0}, Vector3{0, -1, 0}, Vector3{-1, 0, 0},
                                                     Vector3{1, 0, 0}};

inline Vector3 wardVector(WardType ward) {
  return kWardVectors[static_cast<int>(ward) & 3];
}

inline WardType oppositeWard(WardType ward) {
  switch (ward) {
    case WardType::Up:
      return WardType::Down;
    case WardType::Down:
      return WardType::Up;
    case WardType::Left:
      return WardType::Right;
    case WardType::Right:
      return WardType::Left;
  }
  return ward;
}
