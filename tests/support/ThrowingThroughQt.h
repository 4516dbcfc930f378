// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Qt's event delivery is built without unwinding, so an exception that leaves
// a handler skips the clean-up of the event on its way out and leaks Qt's
// copy of it. Tests that throw on purpose hold one of these meanwhile.
struct ThrowingThroughQt {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler IgnoreLeaks;
#endif
};
