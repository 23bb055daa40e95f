#pragma once

#include <QMdiSubWindow>
#include <memory>

class doc_zavo_calc;
class view_zavo_calc_2002;

// The window of one document: holds the document's form and owns the document.
// Closing it writes the form into the policy, then destroys the form and the
// document (which stores the settings) right away, so what is stored never
// waits for the event loop.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CChildFrame(std::unique_ptr<doc_zavo_calc> document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    // Null once the window was closed.
    doc_zavo_calc* document() const { return document_.get(); }
    view_zavo_calc_2002* view() const;

    // A document changed since it was opened or saved asks "Save changes?":
    // true when the window may close (saved or discarded), false on Cancel or
    // when the save failed. A document without a file asks only when the
    // program exits: closing its window alone keeps its inputs in the
    // settings, which the next new document starts from.
    bool query_close(bool exiting = false);
    // After a question answered for a close that then did not happen.
    void forget_close_answer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void show_title();
    bool ask_before_close(bool exiting);
    void destroy_document();

    std::unique_ptr<doc_zavo_calc> document_;
    bool close_confirmed_ = false; // the user answered "Save changes?" for this close
};
