// The tavrix program: compiles a game's text source into its string-table file.
#include <iostream>
#include <string>
#include <vector>

#include "compile.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  return tavrix::runTavrix(words, std::cout);
}
