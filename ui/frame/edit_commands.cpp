#include "ui/frame/edit_commands.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

edit_commands::edit_commands(QWidget& window, QAction& undo, QAction& cut, QAction& copy, QAction& paste)
    : QObject(&window), window_(window), undo_(undo), cut_(cut), copy_(copy), paste_(paste) {
    connect(&undo_, &QAction::triggered, this, [this] {
        if (field_)
            field_->undo();
    });
    connect(&cut_, &QAction::triggered, this, [this] {
        if (field_)
            field_->cut();
    });
    connect(&copy_, &QAction::triggered, this, [this] {
        if (field_)
            field_->copy();
    });
    connect(&paste_, &QAction::triggered, this, [this] {
        if (field_)
            field_->paste();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow_focus(now); });
    update_states();
}

void edit_commands::follow_focus(QWidget* now) {
    // Focus moving to a menu or the toolbar keeps the field the commands act on.
    if (now && now->window() != &window_)
        return;
    auto* field = qobject_cast<QLineEdit*>(now);
    if (!field)
        if (auto* combo = qobject_cast<QComboBox*>(now))
            field = combo->lineEdit();
    if (field == field_)
        return;
    if (field_)
        field_->disconnect(this);
    field_ = field;
    if (field_) {
        connect(field_, &QLineEdit::selectionChanged, this, &edit_commands::update_states);
        connect(field_, &QLineEdit::textChanged, this, &edit_commands::update_states);
    }
    update_states();
}

void edit_commands::update_states() {
    const bool editable = field_ && field_->isEnabled() && !field_->isReadOnly();
    const bool selected = field_ && field_->hasSelectedText();
    undo_.setEnabled(editable && field_->isUndoAvailable());
    cut_.setEnabled(editable && selected && field_->echoMode() == QLineEdit::Normal);
    copy_.setEnabled(selected && field_->echoMode() == QLineEdit::Normal);
    paste_.setEnabled(editable);
}
