/*
 * Hands the command line to the host and exits with its status.
 */
#include "run.hpp"

int main(int argc, char** argv) { return kestrova::shell::run(argc, argv); }
