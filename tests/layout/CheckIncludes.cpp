// Checks the includes of the game's sources against its subsystem graph:
//   check_includes SOURCE_ROOT GRAPH_FILE
// Prints every wrong-way include as FILE:LINE: what it breaks; exit code 0 when none.
#include "IncludeCheck.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: check_includes SOURCE_ROOT GRAPH_FILE\n";
        return 2;
    }
    const Layout::IncludeCheck::Result result = Layout::IncludeCheck::Run(argv[1], argv[2]);
    return Layout::IncludeCheck::Report(result, std::cout);
}
