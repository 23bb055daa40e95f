#include "ui/app/zavo_calc_2002_app.h"

#include "ui/app/app_texts.h"
#include "ui/frame/main_frame.h"

#include <QCoreApplication>
#include <QMessageBox>

zavo_calc_2002_app::zavo_calc_2002_app(profile_store& settings) : settings_(settings) {}

zavo_calc_2002_app::~zavo_calc_2002_app() = default;

void zavo_calc_2002_app::set_identity() {
    QCoreApplication::setOrganizationName(app_texts::organisation);
    QCoreApplication::setApplicationName(app_texts::application_name);
}

bool zavo_calc_2002_app::init_instance(const QStringList& arguments) {
    main_frame_ = std::make_unique<CMainFrame>(settings_);
    if (arguments.isEmpty()) {
        if (!main_frame_->on_file_new())
            return false;
    } else {
        QString error;
        if (!main_frame_->open_document_file(arguments.front(), error)) {
            QMessageBox::warning(nullptr, app_texts::application_name, error, QMessageBox::Ok);
            return false;
        }
    }
    main_frame_->show();
    return true;
}
