#pragma once

// The one way the widget tests find a control: by its dialog item id or by
// its object name (the id is kept as the object name).

#include <QString>
#include <QWidget>

// The control, or nullptr when the window has none (for tests of absence).
template <typename Control> Control* find_control(const QWidget& root, const QString& name) {
    return root.findChild<Control*>(name);
}

template <typename Control> Control* find_control(const QWidget& root, int id) {
    return find_control<Control>(root, QString::number(id));
}

// A control the test works with; a missing one stops the run with its name.
template <typename Control> Control& control_at(const QWidget& root, const QString& name) {
    auto* control = find_control<Control>(root, name);
    if (control == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return *control;
}

template <typename Control> Control& control_at(const QWidget& root, int id) {
    return control_at<Control>(root, QString::number(id));
}
