/*
 * Turns the environment and the command line into ShellOptions and hands them to run_shell, whose
 * result becomes the exit code. Arguments are taken left to right, so --version and --rollback end
 * the program where they stand, before later arguments are read or the instance name is checked. A
 * refused hand-back or instance name exits with 2, a failed rollback with 1.
 */
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "autostart.hpp"
#include "shell.hpp"
#include "startup.hpp"
#include "updater/install_tree.hpp"

int main(int argc, char** argv) {
  // Read before anything can replace the running file (see autostart.hpp).
  (void)limberly::executable_at_start();
  // A file-size limit must fail the write that meets it (the save reports it), not end the program.
  signal(SIGXFSZ, SIG_IGN);
  limberly::ShellOptions options;
  // Read before the arguments, so --instance= overrides it; an empty --instance= brings back the
  // unnamed instance.
  if (const char* instance = std::getenv("LIMBERLY_INSTANCE")) options.instance = instance;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--automation") == 0) {
      options.automation = true;
    } else if (std::strncmp(argv[i], "--instance=", 11) == 0) {
      // 11 is the length of "--instance=", so "--instance=demo" leaves "demo".
      options.instance = argv[i] + 11;
    } else if (std::strncmp(argv[i], "--hand-back=", 12) == 0) {
      options.hand_back = limberly::parse_hand_back(argv[i] + 12);
      if (!options.hand_back) {
        std::fprintf(stderr, "limberly: unknown hand-back '%s'\n", argv[i] + 12);
        return 2;
      }
    } else if (std::strcmp(argv[i], "--minimized") == 0) {
      options.minimized = true;
    } else if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("Limberly %s\n", LIMBERLY_VERSION);
      return 0;
    } else if (std::strcmp(argv[i], "--rollback") == 0) {
      const auto root = limberly::install_root(std::getenv("HOME"));
      const limberly::Outcome done = limberly::roll_back(root);
      if (!done) {
        std::fprintf(stderr, "limberly: cannot roll back: %s\n", done.reason().c_str());
        return 1;
      }
      std::printf("Limberly will start the earlier version next time.\n");
      return 0;
    }
  }
  // Checked once after the loop, so a name from either source meets the same rule.
  if (!options.instance.empty() && !limberly::valid_instance_name(options.instance)) {
    std::fprintf(stderr,
                 "limberly: instance name '%s' refused: a letter, then up to 39 letters, digits or underscores\n",
                 options.instance.c_str());
    return 2;
  }
  return limberly::run_shell(argc, argv, options);
}
