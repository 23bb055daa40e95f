#pragma once

#include <QList>
#include <QMenu>

class QAction;
class QActionGroup;
class QMdiArea;

// The Window menu of the document area: cascade or tile the document windows,
// step to the next or previous one, close the active one, and pick any from
// the list of open documents, the active one checked. Its commands also work
// by their keys while the menu is closed.
class window_menu : public QMenu {
    Q_OBJECT
public:
    window_menu(QMdiArea& area, QWidget& window);

    // The listed documents' actions, in the order the windows were opened.
    QList<QAction*> document_actions() const;

private:
    QAction* add_command(QWidget& window, int id, const QString& text, const QList<QKeySequence>& keys);
    void refresh();

    QMdiArea& area_;
    QActionGroup* documents_;
    QList<QAction*> commands_;
};
