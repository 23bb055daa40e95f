#include "ui/frame/window_menu.h"

#include "ui/frame/command_ids.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {
// The keys named first, then the platform's own for the same command.
QList<QKeySequence> keys_with(const QKeySequence& first, QKeySequence::StandardKey standard) {
    QList<QKeySequence> keys{first};
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}
} // namespace

window_menu::window_menu(QMdiArea& area, QWidget& window)
    : QMenu("&Window", &window), area_(area), documents_(new QActionGroup(this)) {
    setObjectName("window_menu");
    connect(add_command(window, command_id::window_cascade, "&Cascade", {}), &QAction::triggered, &area_,
            &QMdiArea::cascadeSubWindows);
    connect(add_command(window, command_id::window_tile, "&Tile", {}), &QAction::triggered, &area_,
            &QMdiArea::tileSubWindows);
    addSeparator();
    connect(add_command(window, command_id::window_next, "Ne&xt",
                        keys_with(QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence::NextChild)),
            &QAction::triggered, &area_, &QMdiArea::activateNextSubWindow);
    connect(add_command(
                window, command_id::window_previous, "Pre&vious",
                keys_with(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence::PreviousChild)),
            &QAction::triggered, &area_, &QMdiArea::activatePreviousSubWindow);
    connect(add_command(window, command_id::window_close, "Cl&ose", {QKeySequence(Qt::CTRL | Qt::Key_F4)}),
            &QAction::triggered, &area_, &QMdiArea::closeActiveSubWindow);
    addSeparator();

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
