/*
 * Passes the arguments and GAMECFG_VERSION to `run`, whose result becomes the exit code.
 */
#include "cli/tool.h"

int main(int argc, char** argv) { return gc::cli::run(argc, argv, GAMECFG_VERSION); }
