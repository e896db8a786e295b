#pragma once

#include <any>

// The parameter record of one send on the SDK event bus: three untyped values (an object, a number, an
// enumeration value or a text). Each sender builds a fresh record; senders without data pass none.
struct EventParam {
  std::any p1, p2, p3;
};
