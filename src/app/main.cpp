/*
 * Hands the arguments and the standard streams to the command line.
 */
#include <iostream>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return app::CommandLine::Run(argc, argv, std::cout, std::cerr);
}
