#include "ui/app/zavo_calc_2002_app.h"

#include "ui/data/rating_data_choice.h"
#include "ui/data/rating_data_source.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/screen_fit.h"
#include "ui/help/app_texts.h"
#include "ui/help/application_icon.h"

#include "zavo_build.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <cstdio>

zavo_calc_2002_app::zavo_calc_2002_app(profile_store& settings, QSettings* window_settings)
    : settings_(settings), rating_data_(std::make_unique<rating_data_source>()),
      window_settings_(window_settings) {}

zavo_calc_2002_app::~zavo_calc_2002_app() = default;

void zavo_calc_2002_app::set_identity() {
    QCoreApplication::setOrganizationName(app_texts::organisation);
    QCoreApplication::setApplicationName(app_texts::application_name);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(zavo_build::desktop_id);
    QGuiApplication::setWindowIcon(application_icon());
}

bool zavo_calc_2002_app::choose_rating_data(QStringList& arguments) {
    if (!arguments.isEmpty() && arguments.front() == "--data") {
        if (arguments.size() < 2) {
            std::fprintf(stderr, "zavo-calculator: --data needs a directory\n");
            return false;
        }
        const QString directory = arguments[1];
        arguments.remove(0, 2);
        const QStringList faults = rating_data_->use_directory(directory);
        if (faults.isEmpty())
            return true;
        const QString text = rating_data_choice::refusal_text(directory, faults);
        std::fprintf(stderr, "zavo-calculator: %s", qPrintable(text));
        QMessageBox::warning(nullptr, app_texts::application_name, text, QMessageBox::Ok);
        return false;
    }
    rating_data_notice_ = rating_data_choice::start_on_remembered(settings_, *rating_data_);
    return true;
}

QString zavo_calc_2002_app::start_up_notice() const {
    QStringList notices;
    if (!settings_notice_.isEmpty())
        notices << QStringLiteral("Your remembered settings were not read: %1.").arg(settings_notice_);
    if (!rating_data_notice_.isEmpty())
        notices << rating_data_notice_;
    return notices.join(QStringLiteral("\n\n"));
}

void zavo_calc_2002_app::show_open_warnings_later(const QString& path, const QStringList& warnings) {
    if (warnings.isEmpty())
        return;
    // Queued: the box comes up over the shown window once the event loop runs,
    // and never if the window is gone by then.
    CMainFrame* frame = main_frame_.get();
    QMetaObject::invokeMethod(
        frame, [frame, path, warnings] { frame->show_open_warnings(path, warnings); }, Qt::QueuedConnection);
}

bool zavo_calc_2002_app::init_instance(const QStringList& given_arguments) {
    QStringList arguments = given_arguments;
    if (!choose_rating_data(arguments))
        return false;
    main_frame_ = std::make_unique<CMainFrame>(settings_, *rating_data_);
    main_frame_->remember_placement_in(window_settings_);
    CChildFrame* first = nullptr;
    if (arguments.isEmpty()) {
        first = main_frame_->on_file_new();
    } else {
        QString error;
        first = main_frame_->open_document_file(arguments.front(), error);
        if (!first) {
            // Reported, then the app goes on with a new document as without a file.
            QMessageBox::warning(nullptr, app_texts::application_name, error, QMessageBox::Ok);
            first = main_frame_->on_file_new();
        }
    }
    if (!first)
        return false;
    if (!main_frame_->restore_placement())
        main_frame_->fit_to(*first);
    main_frame_->show();
    // Once more now that the window frame's size is known.
    keep_on_screen(*main_frame_);
    if (const QString notice = start_up_notice(); !notice.isEmpty())
        main_frame_->show_notice(notice);
    if (!arguments.isEmpty())
        show_open_warnings_later(arguments.front(), first->document()->open_warnings());
    return true;
}
