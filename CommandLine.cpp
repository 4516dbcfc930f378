// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

const char *const About =
    "Zandoril, a two-sided shooting game. Two rounded squares bounce up and down\n"
    "a white playfield between two black panels; each panel's Fire! button sends\n"
    "a red ball across at the square on the other side. Twenty hits end the game.\n"
    "\n"
    "Keys:\n"
    "  F1      How to play\n"
    "  F2      New game\n"
    "  F3      Pause, and go on again\n"
    "  Ctrl+Q  Quit";

QCommandLineOption Hidden(QCommandLineOption option) {
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}

// What Qt reads from the command line itself: shown are those that choose
// where the game runs, hidden those the game's own windows override or
// that are meant for debugging, all of them accepted and left to Qt.
QList<QCommandLineOption> QtOptions() {
  return {
      {"platform", "The Qt platform to start on: xcb (X11), wayland, offscreen...",
       "name[:options]"},
      {"display", "The X display to open the windows on, instead of DISPLAY.", "display"},
      {"platformtheme", "The Qt platform theme.", "theme"},
      {"platformpluginpath", "Where to look for the Qt platform plugins.", "path"},
      {"plugin", "A further Qt plugin to load; may be given again.", "plugin"},
      Hidden({"style", "", "style"}),
      Hidden({"stylesheet", "", "file"}),
      Hidden({"reverse", ""}),
      Hidden({"session", "", "session"}),
      Hidden({{"qwindowgeometry", "geometry"}, "", "geometry"}),
      Hidden({{"qwindowtitle", "title"}, "", "title"}),
      Hidden({{"qwindowicon", "icon"}, "", "icon"}),
      Hidden({"name", "", "name"}),
      Hidden({"visual", "", "visual"}),
      Hidden({"qmljsdebugger", "", "value"}),
      Hidden({"widgetcount", ""}),
      Hidden({"nograb", ""}),
      Hidden({"dograb", ""}),
      Hidden({"testability", ""}),
  };
}

// The parser's own list of its options, after its heading.
QString OptionsOf(const QCommandLineParser &parser) {
  const QString text = parser.helpText();
  return text.mid(text.indexOf("Options:") + int(std::strlen("Options:")));
}

QString Usage(const QString &program, const QList<QCommandLineOption> &game,
              const QList<QCommandLineOption> &qt) {
  QCommandLineParser gameOnly;
  gameOnly.addOptions(game);
  QCommandLineParser qtOnly;
  qtOnly.addOptions(qt);
  return "Usage: " + program + " [options]\n" + About + "\n\nOptions:" + OptionsOf(gameOnly) +
         "\nQt's options:" + OptionsOf(qtOnly);
}

} // namespace

std::optional<int> ReadCommandLine(int argc, char **argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  const QString program = arguments.value(0, "zandoril");

  const QCommandLineOption help({"h", "help"}, "Prints this and ends.");
  const QCommandLineOption version({"v", "version"}, "Prints the game's version and ends.");
  const QList<QCommandLineOption> game{help, version};
  const QList<QCommandLineOption> qt = QtOptions();
  QCommandLineParser parser;
  // Qt's options are words after a single dash, -platform xcb.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(game);
  parser.addOptions(qt);

  const bool understood = parser.parse(arguments);
  if (understood && parser.isSet(help)) {
    std::fputs(qPrintable(Usage(program, game, qt)), stdout);
    return 0;
  }
  if (understood && parser.isSet(version)) {
    std::puts("zandoril " ZANDORIL_VERSION);
    return 0;
  }
  const QStringList extra = parser.positionalArguments();
  if (understood && extra.isEmpty())
    return std::nullopt;
  const QString mistake =
      understood ? "The game takes no argument '" + extra.front() + "'." : parser.errorText();
  std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(program), qPrintable(mistake),
               qPrintable(Usage(program, game, qt)));
  return 2;
}
