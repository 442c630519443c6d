#include <cstdio>
#include <cstring>

#include "shell.hpp"

int main(int argc, char** argv) {
  limberly::ShellOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--automation") == 0) {
      options.automation = true;
    } else if (std::strcmp(argv[i], "--minimized") == 0) {
      options.minimized = true;
    } else if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("Limberly %s\n", LIMBERLY_VERSION);
      return 0;
    }
  }
  return limberly::run_shell(argc, argv, options);
}
