#include "ui/app/command_line.h"

#include "zavo_build.h"

#include <QCommandLineParser>

namespace {

const char* const usage = "Usage: zavo-calculator [--data DIR] [FILE]\n"
                          "The Zavo Calculator desktop premium calculator.\n"
                          "\n"
                          "Options:\n"
                          "  --data DIR   rate this run on the reference tables in DIR\n"
                          "  -h, --help   show this help and exit\n"
                          "  --version    show the version and exit\n"
                          "\n"
                          "Arguments:\n"
                          "  FILE         a scenario file (.zavo or .ini) to open\n"
                          "\n"
                          "The command-line tool `zavo` rates scenarios without a display.\n";

} // namespace

std::optional<command_line_answer> answer_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    const QCommandLineOption data("data", QString(), "DIR");
    parser.addOptions({help, version, data});
    parser.addPositionalArgument("file", QString());
    if (!parser.parse(arguments))
        return command_line_answer{
            2, {}, "zavo-calculator: " + parser.errorText().toStdString() + "\n" + usage};
    if (parser.isSet(help))
        return command_line_answer{0, usage, {}};
    if (parser.isSet(version))
        return command_line_answer{0, std::string("zavo-calculator ") + zavo_build::version_text + "\n", {}};
    if (parser.positionalArguments().size() > 1)
        return command_line_answer{
            2, {}, std::string("zavo-calculator: one scenario file at most\n") + usage};
    return std::nullopt;
}
