#pragma once

#include <stdexcept>
#include <string>

// What stops a generator run: the command prints it as one line "tablegen: ..." and writes nothing.
namespace tablegen {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace tablegen
