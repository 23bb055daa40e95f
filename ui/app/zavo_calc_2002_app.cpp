#include "ui/app/zavo_calc_2002_app.h"

#include "ui/app/app_texts.h"
#include "ui/app/application_icon.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/screen_fit.h"

#include "zavo_build.h"

#include <QGuiApplication>
#include <QMessageBox>

zavo_calc_2002_app::zavo_calc_2002_app(profile_store& settings, QSettings* window_settings)
    : settings_(settings), window_settings_(window_settings) {}

zavo_calc_2002_app::~zavo_calc_2002_app() = default;

void zavo_calc_2002_app::set_identity() {
    QCoreApplication::setOrganizationName(app_texts::organisation);
    QCoreApplication::setApplicationName(app_texts::application_name);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(zavo_build::desktop_id);
    QGuiApplication::setWindowIcon(application_icon());
}

bool zavo_calc_2002_app::init_instance(const QStringList& arguments) {
    main_frame_ = std::make_unique<CMainFrame>(settings_);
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
    return true;
}
