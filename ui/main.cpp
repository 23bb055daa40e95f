// Zavo Calculator: the desktop premium calculator.
#include "platform/qsettings_profile_store.h"
#include "ui/app/command_line.h"
#include "ui/app/display_check.h"
#include "ui/app/zavo_calc_2002_app.h"

#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char* argv[]) {
    // Answered before any display is needed, so it works over ssh and in scripts.
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    if (const std::optional<command_line_answer> answer = answer_command_line(arguments)) {
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->err.c_str(), stderr);
        return answer->exit_status;
    }
    // Without a display Qt's platform plugin would abort; say so instead.
    if (const std::string reason = missing_display_reason(); !reason.empty()) {
        std::fprintf(
            stderr,
            "zavo-calculator: %s.\n"
            "Start it from a desktop session, or use the command-line tool `zavo` on the same engine.\n",
            reason.c_str());
        return 1;
    }
    QApplication application(argc, argv);
    zavo_calc_2002_app::set_identity();
    qsettings_profile_store settings;
    // The window's placement is kept in the same file, once the store has
    // checked it (a file that failed was set aside, or is not opened at all).
    const std::unique_ptr<QSettings> window_settings = settings.open_same_store();
    zavo_calc_2002_app app(settings, window_settings.get());
    app.set_settings_notice(QString::fromStdString(settings.set_aside_notice()));
    if (!app.init_instance(QApplication::arguments().mid(1)))
        return 1;
    return QApplication::exec();
}
