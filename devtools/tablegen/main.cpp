#include <iostream>
#include <string>
#include <vector>

#include "devtools/tablegen/TableCommand.h"

int main(int argc, char** argv) {
  return tablegen::runCommand(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
