// shatterfield: parses the command line and runs what it asks for.
#include "app/CommandLine.h"

int main(int argc, char** argv) { return App::RunCommandLine(argc, argv); }
