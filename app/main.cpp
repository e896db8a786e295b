/*
 * Parses the arguments, then either runs the game or prints the parser's text and exits with its
 * code.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRun.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::CommandLineResult parsed = app::parseCommandLine(args);
  if (!parsed.options) {
    (parsed.isError() ? std::cerr : std::cout) << parsed.output << '\n';
    return parsed.exitCode;
  }
  return app::runGame(*parsed.options);
}
