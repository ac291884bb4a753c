// tavcheck: checks the game's text sources for the people who write and translate them.
#include <iostream>

#include "program_start.h"
#include "tavcheck.h"

int main(int argc, char** argv) {
  const tavrix::ConsoleText console;
  return tavcheck::runTavcheck(tavrix::commandWords(argc, argv), std::cout, std::cerr,
                               tavrix::standardErrorIsTerminal());
}
