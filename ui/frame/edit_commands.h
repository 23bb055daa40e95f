#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// Edit > Undo, Cut, Copy and Paste work on the text field that has the focus
// inside `window`, and are enabled as that field allows (Undo when it has
// something to undo, Cut and Copy when text is selected, Paste when it is
// editable). Without a focused field they are greyed.
class edit_commands : public QObject {
    Q_OBJECT
public:
    edit_commands(QWidget& window, QAction& undo, QAction& cut, QAction& copy, QAction& paste);

    // The field the commands act on; null when none has the focus.
    QLineEdit* field() const { return field_; }
    void update_states();

private:
    void follow_focus(QWidget* now);

    QWidget& window_;
    QAction& undo_;
    QAction& cut_;
    QAction& copy_;
    QAction& paste_;
    QPointer<QLineEdit> field_;
};
