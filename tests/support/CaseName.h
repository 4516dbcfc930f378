// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

// A case of a table is named after its row: its Name, or Name(case) where the
// name is built from its parts. A combination of tables joins the names of
// its parts with '_'.
template <class Case> std::string NameOf(const Case &c) {
  if constexpr (requires { c.Name; })
    return std::string(c.Name);
  else
    return Name(c);
}

template <class... Parts> std::string NameOf(const std::tuple<Parts...> &parts) {
  return std::apply(
      [](const auto &first, const auto &...rest) {
        return (NameOf(first) + ... + ("_" + NameOf(rest)));
      },
      parts);
}

template <class Case> std::string CaseName(const testing::TestParamInfo<Case> &info) {
  return NameOf(info.param);
}
