#include "ui/frame/child_frame.h"

#include "ui/app/application_icon.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

CChildFrame::CChildFrame(std::unique_ptr<doc_zavo_calc> document, QWidget* parent)
    : QMdiSubWindow(parent), document_(std::move(document)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(application_icon());
    // Ctrl+F4 belongs to the Window menu's Close; a second owner of the key
    // in every document window would leave it doing nothing.
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_F4)) > 0)
                action->setShortcuts(keys);
        }
    auto* view = new view_zavo_calc_2002(*document_);
    setWidget(view);
    document_->set_main_view(view);
    view->on_initial_update();
    setWindowTitle(document_->title());
    connect(document_.get(), &doc_zavo_calc::title_changed, this, &QWidget::setWindowTitle);
}

CChildFrame::~CChildFrame() {
    // Destroyed without being closed (the main window went first): still close
    // the document properly.
    if (document_)
        document_->on_close_document();
    destroy_document();
}

view_zavo_calc_2002* CChildFrame::view() const {
    return qobject_cast<view_zavo_calc_2002*>(widget());
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (document_)
        document_->on_close_document();
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        destroy_document();
}

void CChildFrame::destroy_document() {
    // The form first, then the document: the form points into the policy.
    if (QWidget* form = widget()) {
        setWidget(nullptr);
        delete form;
    }
    document_.reset();
}
