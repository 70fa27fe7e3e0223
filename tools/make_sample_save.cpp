// Writes the bundled sample saves (see tests/support/sample_save.h):
//
//   cmake --build build/test --target make-sample-save
//   build/test/tools/make-sample-save samples/sample-game.sav
//   build/test/tools/make-sample-save --russian samples/sample-game-ru.sav
#include <cstdio>
#include <string>

#include "support/sample_save.h"

int main(int argc, char** argv) {
  const bool russian = argc == 3 && std::string(argv[1]) == "--russian";
  if (argc != 2 && !russian) {
    std::fprintf(stderr, "usage: make-sample-save [--russian] OUTPUT\n");
    return 2;
  }
  varnak::fixture::WriteFile(argv[argc - 1], varnak::fixture::WriteSaveFile(varnak::fixture::SampleSave(russian)));
  return 0;
}
