#pragma once

// The widget tests' one recorder of the alerts the desktop shows: message
// boxes, answered as a user would.

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// While it lives, answers every modal message box with `answer` (the box's
// first button when it has no such button) and records its text and its
// number of buttons; runs inside the box's own event loop.
class message_box_answer {
public:
    explicit message_box_answer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            texts.append(box->text());
            buttons.append(static_cast<int>(box->buttons().size()));
            QAbstractButton* button = box->button(answer_);
            if (button == nullptr)
                button = box->buttons().front();
            button->click();
        });
        timer_.start();
    }
    QStringList texts;
    QList<int> buttons; // number of buttons of each box

private:
    QMessageBox::StandardButton answer_;
    QTimer timer_;
};
