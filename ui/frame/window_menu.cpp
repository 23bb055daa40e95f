#include "ui/frame/window_menu.h"

#include "ui/frame/command_ids.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

window_menu::window_menu(QMdiArea& area, QWidget& window)
    : QMenu("&Window", &window), area_(area), documents_(new QActionGroup(this)) {
    setObjectName("window_menu");
    add_command(window, command_id::window_cascade, "&Cascade", {});
    add_command(window, command_id::window_tile, "&Tile", {});
    addSeparator();
    add_command(window, command_id::window_next, "Ne&xt", QKeySequence::keyBindings(QKeySequence::NextChild));
    add_command(window, command_id::window_previous, "Pre&vious",
                QKeySequence::keyBindings(QKeySequence::PreviousChild));
    add_command(window, command_id::window_close, "Cl&ose", {QKeySequence(Qt::CTRL | Qt::Key_F4)});
    addSeparator();

    connect(commands_[0], &QAction::triggered, &area_, &QMdiArea::cascadeSubWindows);
    connect(commands_[1], &QAction::triggered, &area_, &QMdiArea::tileSubWindows);
    connect(commands_[2], &QAction::triggered, &area_, &QMdiArea::activateNextSubWindow);
    connect(commands_[3], &QAction::triggered, &area_, &QMdiArea::activatePreviousSubWindow);
    connect(commands_[4], &QAction::triggered, &area_, &QMdiArea::closeActiveSubWindow);

    documents_->setExclusive(true);
    connect(&area_, &QMdiArea::subWindowActivated, this, &window_menu::refresh);
    connect(this, &QMenu::aboutToShow, this, &window_menu::refresh);
    refresh();
}

QAction* window_menu::add_command(QWidget& window, int id, const QString& text,
                                  const QList<QKeySequence>& keys) {
    QAction* action = addAction(text);
    action->setObjectName(QString::number(id));
    action->setShortcuts(keys);
    window.addAction(action); // the keys work while the menu bar is hidden too
    commands_.append(action);
    return action;
}

QList<QAction*> window_menu::document_actions() const {
    return documents_->actions();
}

void window_menu::refresh() {
    // Later, not now: this may run inside the triggered signal of a listed action.
    for (QAction* listed : documents_->actions()) {
        documents_->removeAction(listed);
        removeAction(listed);
        listed->deleteLater();
    }
    QList<QMdiSubWindow*> windows = area_.subWindowList(QMdiArea::CreationOrder);
    windows.removeIf([](const QMdiSubWindow* window) { return window->isHidden(); }); // closing
    for (QAction* command : commands_)
        command->setEnabled(!windows.isEmpty());
    for (int at = 0; at < windows.size(); ++at) {
        QPointer<QMdiSubWindow> listed_window = windows[at];
        // The first nine get their number as mnemonic.
        const QString number = at < 9 ? QString("&%1 ").arg(at + 1) : QString("%1 ").arg(at + 1);
        QAction* action = addAction(number + listed_window->windowTitle());
        action->setObjectName(QString::number(command_id::first_document + at));
        action->setCheckable(true);
        action->setChecked(listed_window == area_.activeSubWindow());
        documents_->addAction(action);
        connect(action, &QAction::triggered, &area_, [this, listed_window] {
            if (!listed_window)
                return;
            if (listed_window->isMinimized())
                listed_window->showNormal();
            area_.setActiveSubWindow(listed_window);
        });
    }
}
