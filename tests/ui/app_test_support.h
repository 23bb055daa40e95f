#pragma once

// Shared by the application-level widget tests: start the app on a store,
// work the modal windows it opens (the calculator sheet, message boxes, file
// dialogs) as a user would, and compare policies input by input.

#include "form_test_support.h"
#include "message_box_answer.h"

#include "model/farm_policy.h"
#include "model/memory_profile_store.h"
#include "ui/app/zavo_calc_2002_app.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/command_ids.h"
#include "ui/frame/main_frame.h"
#include "ui/sheet/propsheet_calculator.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Policies compare by their inputs: units, figures and choices, exactly.
inline const policy_inputs& inputs_of(const farm_policy& policy) {
    return policy.inputs;
}

inline std::unique_ptr<zavo_calc_2002_app> start_app(profile_store& store,
                                                     const QStringList& arguments = {}) {
    auto app = std::make_unique<zavo_calc_2002_app>(store);
    if (!app->init_instance(arguments))
        return nullptr;
    QApplication::setActiveWindow(&app->main_frame());
    return app;
}

// Runs `act` on the first modal widget of type Window that appears while it
// lives; `act` must close it.
template <typename Window> class modal_handler {
public:
    explicit modal_handler(std::function<void(Window&)> act) : act_(std::move(act)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            if (window == nullptr || handled_)
                return;
            handled_ = true;
            timer_.stop();
            act_(*window);
        });
        timer_.start();
    }
    bool handled() const { return handled_; }

private:
    std::function<void(Window&)> act_;
    QTimer timer_;
    bool handled_ = false;
};

// "Show Crops" on the active document, with `act` working the sheet.
inline bool with_sheet(CMainFrame& frame, const std::function<void(propsheet_calculator&)>& act) {
    modal_handler<propsheet_calculator> handler(act);
    frame.command(command_id::show_crops)->trigger();
    return handler.handled();
}

inline void click_tab(propsheet_calculator& sheet, int index) {
    QTabBar* bar = sheet.tabs().tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

inline void click_button(QWidget& root, int item_id) {
    QTest::mouseClick(&control_at<QPushButton>(root, item_id), Qt::LeftButton);
}

// Answers the next file dialog with a path, as if the user picked it.
class file_dialog_answer {
public:
    explicit file_dialog_answer(const QString& path)
        : handler_([path](QFileDialog& dialog) {
              dialog.selectFile(path);
              QMetaObject::invokeMethod(&dialog, "accept");
          }) {}

private:
    modal_handler<QFileDialog> handler_;
};
