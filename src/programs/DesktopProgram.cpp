/*
 * Runs the game in its desktop configuration, with Launch's result as exit status.
 */
#include "programs/Launch.h"

int main(int argc, char** argv) { return game::Launch(argc, argv, game::Configuration::kDesktop); }
