// tavcheck: checks the game's text sources for the people who write and translate them.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "tavcheck.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  return tavcheck::runTavcheck(words, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
