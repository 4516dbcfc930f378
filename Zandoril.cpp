// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "CommandLine.h"
#include "forms/StartUp.h"
#include "vcl/TApplication.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <new>

namespace {
// What escapes everything else ends the program in one line, not in an
// abort that crash reporters would count.
int Stopped(const char *program, const char *why) {
  std::fprintf(stderr, "%s: %s\n", program, why);
  return 1;
}
} // namespace

int main(int argc, char *argv[]) {
  const char *program = argc > 0 ? argv[0] : "zandoril";
  try {
    if (const std::optional<int> status = ReadCommandLine(argc, argv))
      return *status;
    TApplication::SendFramesThroughSocket();
    const std::unique_ptr<TApplication> application = TApplication::Open(argc, argv);
    if (!application)
      return 1;
    try {
      StartUp();
      return Application->Run();
    } catch (const std::bad_alloc &) {
      // A message box needs the memory that is not there.
      throw;
    } catch (const Exception &e) {
      Application->ShowException(e);
      return 1;
    }
  } catch (const std::bad_alloc &) {
    return Stopped(program, "not enough memory to run the game");
  } catch (const std::exception &e) {
    return Stopped(program, e.what());
  } catch (...) {
    return Stopped(program, "stopped by an unknown error");
  }
}
