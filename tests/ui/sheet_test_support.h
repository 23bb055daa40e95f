#pragma once

// Shared by the calculator sheet's widget tests: a policy on a small fixture
// data set and a clipboard that records or refuses.

#include "control_lookup.h"
#include "message_box_answer.h"

#include "model/farm_policy.h"
#include "tests/engine/fixtures.h"
#include "ui/clipboard/copy_text_to_clipboard.h"
#include "ui/clipboard/text_clipboard.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <string>

// A policy on its own data set (the data outlives the policy).
struct fixture_policy {
    explicit fixture_policy(reference_data fixture_data) : data(std::move(fixture_data)), policy(data) {}
    reference_data data;
    farm_policy policy;
};

// Keeps what it is given, or refuses with a chosen outcome.
class recording_clipboard final : public text_clipboard {
public:
    clipboard_report put_text(std::string_view text) override {
        ++calls;
        if (refusal.outcome == clipboard_outcome::copied) {
            content = std::string(text);
        }
        return refusal;
    }
    std::string content;
    int calls = 0;
    clipboard_report refusal{};
};

// Routes copy_text_to_clipboard to a test clipboard while it lives.
class clipboard_in_place {
public:
    explicit clipboard_in_place(text_clipboard& clipboard) { set_active_clipboard(&clipboard); }
    ~clipboard_in_place() { set_active_clipboard(nullptr); }
    clipboard_in_place(const clipboard_in_place&) = delete;
    clipboard_in_place& operator=(const clipboard_in_place&) = delete;
};

// Shows a window and makes it active, so focus moves and edits finish as
// they do for a user.
inline bool show_active(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

inline QString text_at(const QWidget& root, int id) {
    return control_at<QLabel>(root, id).text();
}
