// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include "Description.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Sorts the command line into requests answered at once, mistakes, and options handed on to Qt.
// ReadCommandLine looks up each name with Find, which points into the constant tables below; Usage
// prints from those same tables, so an option added there is both accepted and, if described,
// shown. Write and Mistake print and return the status to end with. The rebuilt words live in
// static storage and reach argc and argv only once the whole line has been accepted.
struct Option {
  std::vector<std::string_view> Names; // without their dashes
  const char *Value;                   // its name in the usage; nullptr for a switch
  const char *Description;             // nullptr: accepted, not shown
};

const Option Help{{"h", "help"}, nullptr, "Prints this and ends."};
const Option Version{{"v", "version"}, nullptr, "Prints the game's version and ends."};

// What Qt reads from the command line itself: shown are those that choose
// where the game runs, hidden those the game's own windows override or
// that are meant for debugging, all of them accepted and left to Qt.
const Option QtOptions[] = {
    {{"platform"},
     "name[:options]",
     "The Qt platform to start on: xcb (X11), wayland, offscreen..."},
    {{"display"}, "display", "The X display to open the windows on, instead of DISPLAY."},
    {{"platformtheme"}, "theme", "The Qt platform theme."},
    {{"platformpluginpath"}, "path", "Where to look for the Qt platform plugins."},
    {{"plugin"}, "plugin", "A further Qt plugin to load; may be given again."},
    {{"style"}, "style", nullptr},
    {{"stylesheet"}, "file", nullptr},
    {{"reverse"}, nullptr, nullptr},
    {{"session"}, "session", nullptr},
    {{"qwindowgeometry", "geometry"}, "geometry", nullptr},
    {{"qwindowtitle", "title"}, "title", nullptr},
    {{"qwindowicon", "icon"}, "icon", nullptr},
    {{"name"}, "name", nullptr},
    {{"visual"}, "visual", nullptr},
    {{"qmljsdebugger"}, "value", nullptr},
    {{"widgetcount"}, nullptr, nullptr},
    {{"nograb"}, nullptr, nullptr},
    {{"dograb"}, nullptr, nullptr},
    {{"testability"}, nullptr, nullptr},
};

const char *const Keys = "Keys:\n"
                         "  Space, Enter    Presses the focused button, at first the right Fire!\n"
                         "  Tab, Shift+Tab  Moves the focus to the next or the previous control\n"
                         "  F1              How to play\n"
                         "  F2              New game\n"
                         "  F3              Pause, and go on again\n"
                         "  Ctrl+Q          Quit\n";

// Names match exactly, case included, and hidden options are found too. The pointer refers to a
// constant of this file, so callers may compare it with &Help or &Version.
const Option *Find(std::string_view name) {
  for (const Option *option : {&Help, &Version})
    for (std::string_view n : option->Names)
      if (n == name)
        return option;
  for (const Option &option : QtOptions)
    for (std::string_view n : option.Names)
      if (n == name)
        return &option;
  return nullptr;
}

// The parser's own list of the options shown, after its heading.
QString ListOf(const std::vector<const Option *> &options) {
  QCommandLineParser parser;
  for (const Option *option : options) {
    QStringList names;
    for (std::string_view name : option->Names)
      names << QString::fromLatin1(name.data(), qsizetype(name.size()));
    // An empty value name tells the parser that the option is a switch, hence the empty QString
    // where Value is nullptr.
    parser.addOption(
        QCommandLineOption(names, option->Description, option->Value ? option->Value : QString()));
  }
  const QString text = parser.helpText();
  // Skips the parser's own usage line and the 8 characters of its heading. What is left starts
  // with the line break after that heading, so Usage adds none after its own headings.
  return text.mid(text.indexOf("Options:") + int(std::strlen("Options:")));
}

std::string Usage() {
  std::vector<const Option *> qt;
  for (const Option &option : QtOptions)
    if (option.Description)
      qt.push_back(&option);
  return "Usage: zandoril [options]\n" + std::string(GameDescription) + "\n\n" + Keys +
         "\nOptions:" + ListOf({&Help, &Version}).toStdString() +
         "\nQt's options, after one dash or two:" + ListOf(qt).toStdString();
}

// What was asked for, on standard output; a write that fails, as to a full
// disk or a closed standard output, is a failure.
int Write(const std::string &text) {
  // A short text may sit in the buffer until the flush, so a full disk can show there first. The
  // flush is skipped when fputs fails, which leaves errno for the message.
  const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  if (written)
    return 0;
  std::fprintf(stderr, "zandoril: write error: %s\n", std::strerror(errno));
  return 1;
}

int Mistake(const std::string &what) {
  std::fprintf(stderr, "zandoril: %s\nTry 'zandoril --help' for more information.\n", what.c_str());
  return 2;
}

} // namespace

// Words are judged from left to right and the first request or mistake decides: "--help --bogus"
// prints the usage, "--bogus --help" is a mistake. Whenever a status is returned, argc and argv
// are as they were.
std::optional<int> ReadCommandLine(int &argc, char **&argv) {
  // What Qt reads, for as long as it runs.
  static std::vector<std::string> words;
  static std::vector<char *> pointers;
  // Keeps the program's name, or nothing when argc is 0. Assigning also drops the words of an
  // earlier call.
  words.assign(argv, argv + (argc > 0 ? 1 : 0));
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // A "--" at the very end is accepted and dropped; with a word after it, that word is the
    // mistake.
    if (argument == "--") {
      if (i + 1 < argc)
        return Mistake("the game takes no argument '" + std::string(argv[i + 1]) + "'");
      break;
    }
    // The length test refuses an empty word and a lone "-", and makes argument[1] valid to read
    // below.
    if (argument.size() < 2 || argument[0] != '-')
      return Mistake("the game takes no argument '" + argument + "'");
    const std::string_view body = std::string_view(argument).substr(argument[1] == '-' ? 2 : 1);
    // The first '=' splits name from value, so "--title=a=b" gives the value "a=b". Without one,
    // equals is npos and the name is the whole body.
    const size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    // The option as typed, for messages: "--platform=xcb" has 14 characters and its body 12, so 2
    // dashes are kept before "platform".
    const std::string given = argument.substr(0, argument.size() - body.size()) + std::string(name);
    const Option *option = Find(name);
    if (!option)
      return Mistake("unknown option '" + argument + "'");
    if (!option->Value) {
      if (equals != std::string_view::npos)
        return Mistake("option '" + given + "' takes no value");
      if (option == &Help)
        return Write(Usage());
      if (option == &Version)
        return Write("zandoril " ZANDORIL_VERSION "\n");
      words.push_back(argument);
      continue;
    }
    words.push_back("-" + std::string(name));
    // "--title=" passes an empty value and leaves the next word alone. Without '=', the next word
    // is the value even if it starts with a dash, and ++i keeps it from being read as an option.
    if (equals != std::string_view::npos)
      words.emplace_back(body.substr(equals + 1));
    else if (i + 1 < argc)
      words.emplace_back(argv[++i]);
    else
      return Mistake("option '" + given + "' needs a value");
  }
  pointers.clear();
  // Taken after the last word is added, because a growing vector moves its strings and would leave
  // earlier pointers dangling.
  for (std::string &word : words)
    pointers.push_back(word.data());
  // Ends the list as argv must end; argc below counts the words without it.
  pointers.push_back(nullptr);
  argc = int(words.size());
  argv = pointers.data();
  return std::nullopt;
}
