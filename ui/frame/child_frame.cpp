#include "ui/frame/child_frame.h"

#include "ui/document/doc_zavo_calc.h"
#include "ui/help/app_texts.h"
#include "ui/help/application_icon.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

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
    if (document_->path_name().isEmpty())
        document_->take_unchanged_inputs();
    show_title();
    connect(document_.get(), &doc_zavo_calc::title_changed, this, &CChildFrame::show_title);
    connect(document_.get(), &doc_zavo_calc::modified_changed, this, &CChildFrame::show_title);
}

void CChildFrame::show_title() {
    // Only a document with a file can differ from it, so only it carries the mark.
    const QString mark = document_->path_name().isEmpty() ? QString() : QStringLiteral("[*]");
    setWindowTitle(document_->title() + mark);
    if (!mark.isEmpty())
        setWindowModified(document_->is_modified());
}

bool CChildFrame::query_close(bool exiting) {
    close_confirmed_ = ask_before_close(exiting);
    return close_confirmed_;
}

void CChildFrame::forget_close_answer() {
    close_confirmed_ = false;
    if (document_)
        document_->set_discarded(false);
}

bool CChildFrame::ask_before_close(bool exiting) {
    if (!document_ || (!exiting && document_->path_name().isEmpty()))
        return true;
    document_->check_modified();
    if (!document_->is_modified())
        return true;
    QMessageBox ask(QMessageBox::Warning, app_texts::application_name, QStringLiteral("Save changes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    const bool untitled = document_->path_name().isEmpty();
    ask.setInformativeText(untitled
                               ? QStringLiteral("%1 has changed since it was opened and has not been saved.")
                                     .arg(document_->title())
                               : QStringLiteral("%1 has changed since it was opened or saved.")
                                     .arg(QFileInfo(document_->path_name()).fileName()));
    ask.setDefaultButton(QMessageBox::Save);
    switch (ask.exec()) {
    case QMessageBox::Save: {
        QString path = document_->path_name();
        if (untitled) {
            path = QFileDialog::getSaveFileName(this, "Save As",
                                                document_->suggested_path(app_texts::scenario_extension),
                                                app_texts::scenario_file_filter);
            if (path.isEmpty())
                return false;
            if (QFileInfo(path).suffix().isEmpty())
                path += app_texts::scenario_extension;
        }
        QString error;
        if (document_->on_save_document(path, error))
            return true;
        QMessageBox::warning(this, app_texts::application_name, error, QMessageBox::Ok);
        return false;
    }
    case QMessageBox::Discard:
        // Its inputs are not what the next run should start from either.
        document_->set_discarded(true);
        return true;
    default:
        return false;
    }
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
    if (!close_confirmed_ && !query_close()) {
        event->ignore();
        return;
    }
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
