#pragma once

// Shared by the desktop's widget tests: find a control of a form by its dialog
// item id, and act on it as a user would.

#include "control_lookup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

// Replaces an edit's text by typing, as a user would.
inline void type_into(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

// Types into the edit with item id `id` and leaves it with Tab, as a user
// moving on to the next field.
inline void enter_text(QWidget& root, int id, const QString& text) {
    QLineEdit& edit = control_at<QLineEdit>(root, id);
    edit.setFocus();
    type_into(edit, text);
    QTest::keyClick(&edit, Qt::Key_Tab);
}

// Clicks a check box on its indicator, where a user would.
inline void click_box(QAbstractButton& box) {
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.height() / 2, box.height() / 2));
}

// Moves a drop-down list's selection by keyboard to `index`; each step is a
// user's choice, so the list's handlers run.
inline void choose_by_keyboard(QComboBox& combo, int index) {
    while (combo.currentIndex() < index)
        QTest::keyClick(&combo, Qt::Key_Down);
    while (combo.currentIndex() > index)
        QTest::keyClick(&combo, Qt::Key_Up);
}
