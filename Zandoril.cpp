// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "CommandLine.h"
#include "forms/StartUp.h"
#include "vcl/TApplication.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>

#include <sys/resource.h>

namespace {
// Every line the game says begins with its name, however it was started.
constexpr const char *Program = "zandoril";

// What escapes everything else ends the program in one line, not in an
// abort that crash reporters would count.
int Stopped(const char *why) {
  std::fprintf(stderr, "%s: %s\n", Program, why);
  return 1;
}

// Ends the program at once: taking its windows down would need memory too.
// A limit on the address space, the likeliest cause, is named.
[[noreturn]] void OutOfMemory() {
  TApplication::Started(false);
  rlimit space{};
  if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY)
    std::fprintf(stderr,
                 "%s: not enough memory to run the game: its address space is limited to %llu MB "
                 "(ulimit -v)\n",
                 Program, static_cast<unsigned long long>(space.rlim_cur >> 20));
  else
    Stopped("not enough memory to run the game");
  std::fflush(stderr);
  std::_Exit(1);
}
} // namespace

int main(int argc, char *argv[]) {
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
      OutOfMemory();
    } catch (const Exception &e) {
      TApplication::Started(false);
      Application->ShowException(e);
      return 1;
    }
  } catch (const std::bad_alloc &) {
    OutOfMemory();
  } catch (const std::exception &e) {
    return Stopped(e.what());
  } catch (...) {
    return Stopped("stopped by an unknown error");
  }
}
