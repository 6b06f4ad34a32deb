// The program's entry.
#include "qt/program.h"

int main(int argc, char** argv) { return qt::runGame(argc, argv); }
