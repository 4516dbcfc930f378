// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The names in "A, B, C", as an enum's values are written.
inline std::vector<std::string> EnumNames(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    names.emplace_back(name);
    list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
  }
  return names;
}

// An enum class whose values are named as they are written, for the names of
// a table's cases and for failure messages: NAMED_ENUM(Way, OwnButton, Close)
// declares Way, Name(Way::Close) is "Close", and gtest prints it so.
#define NAMED_ENUM(Type, ...)                                                                      \
  enum class Type { __VA_ARGS__ };                                                                 \
  inline const char *Name(Type value) {                                                            \
    static const std::vector<std::string> names = EnumNames(#__VA_ARGS__);                         \
    return names[static_cast<std::size_t>(value)].c_str();                                         \
  }                                                                                                \
  inline void PrintTo(Type value, std::ostream *os) {                                              \
    *os << Name(value);                                                                            \
  }
