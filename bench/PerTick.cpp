// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The difference of a short run and a long one, per tick of that
// difference: the steady play without start-up's files and mappings. Each
// run is its figures (lines "name value", as the cadence modes print them)
// and strace -c's table of its system calls.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Counts = QMap<QString, double>;

Counts Figures(const QString &path) {
  Counts figures;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QTextStream in(&file);
    while (!in.atEnd()) {
      const QStringList words = in.readLine().split(' ', Qt::SkipEmptyParts);
      if (words.size() == 2)
        figures[words[0]] = words[1].toDouble();
    }
  }
  return figures;
}

// The calls of each system call, and of all as "total", from strace -c's
// rows: the call's name last, its count fourth.
Counts Calls(const QString &path) {
  Counts calls;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QTextStream in(&file);
    while (!in.atEnd()) {
      const QStringList words = in.readLine().split(' ', Qt::SkipEmptyParts);
      bool number = false;
      const double count = words.size() >= 5 ? words[3].toDouble(&number) : 0;
      if (number && words.back() != "syscall")
        calls[words.back()] = count;
    }
  }
  return calls;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Prints per tick of the long run beyond the short one: the loop's wake-ups (awakes), "
      "all system calls (calls), or the five most frequent calls (top).");
  parser.addHelpOption();
  parser.addPositionalArgument("what", "awakes, calls or top");
  parser.addPositionalArgument("short.txt", "the short run's figures");
  parser.addPositionalArgument("short.strace", "its system calls");
  parser.addPositionalArgument("long.txt", "the long run's figures");
  parser.addPositionalArgument("long.strace", "its system calls");
  parser.process(app);
  const QStringList args = parser.positionalArguments();
  const QString what = args.value(0);
  if (args.size() != 5 || !QStringList{"awakes", "calls", "top"}.contains(what))
    parser.showHelp(2);

  const Counts shortRun = Figures(args[1]), longRun = Figures(args[3]);
  const Counts shortCalls = Calls(args[2]), longCalls = Calls(args[4]);
  const double ticks = longRun["ticks"] - shortRun["ticks"];
  if (what == "awakes") {
    std::printf("%.2f", (longRun["awakes"] - shortRun["awakes"]) / ticks);
    return 0;
  }
  if (what == "calls") {
    std::printf("%.2f", (longCalls["total"] - shortCalls["total"]) / ticks);
    return 0;
  }
  std::vector<std::pair<double, QString>> more;
  for (auto call = longCalls.cbegin(); call != longCalls.cend(); ++call)
    if (call.key() != "total" && call.value() - shortCalls.value(call.key()) > 0)
      more.push_back({call.value() - shortCalls.value(call.key()), call.key()});
  // Most first; between equals, by name.
  std::stable_sort(more.begin(), more.end(),
                   [](const auto &a, const auto &b) { return a.first > b.first; });
  for (std::size_t i = 0; i < more.size() && i < 5; ++i)
    std::printf("%s%s %.2f", i ? ", " : "", qPrintable(more[i].second), more[i].first / ticks);
  return 0;
}
