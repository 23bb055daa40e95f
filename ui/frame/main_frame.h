#pragma once

#include "ui/frame/document_template.h"
#include "ui/frame/recent_files.h"

#include <QList>
#include <QMainWindow>
#include <QPageSize>
#include <QStringList>

class CChildFrame;
class QAction;
class QMdiArea;
class QSettings;
class coverage_compare_window;
class doc_zavo_calc;
class profile_store;
class rating_data_source;

// The main window: menus, toolbar, status bar and the area holding one window
// per document. Every command is a QAction whose objectName is its command id
// ("57600" for New), so tests and tools can find it.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(profile_store& settings, rating_data_source& rating_data, QWidget* parent = nullptr);
    ~CMainFrame() override;

    QMdiArea& mdi_area() const { return *area_; }
    doc_zavo_calc* active_document() const;
    // Open document windows in the order they were created.
    QList<CChildFrame*> child_frames() const;
    QAction* command(int id) const;

    // File New: a further document from the stored settings.
    CChildFrame* on_file_new();
    // File > New Farm: a new document in the same county, without the last farmer's units.
    CChildFrame* on_file_new_farm();
    // A document from a scenario file; null with the reason when unreadable or
    // not a scenario. A file that is open already activates its window.
    CChildFrame* open_document_file(const QString& path, QString& error);
    // Writes the document's scenario to the file; false with the reason on failure.
    bool save_document(doc_zavo_calc& document, const QString& path, QString& error);
    // Closes every document window, oldest first; each stores its inputs. A
    // changed document asks "Save changes?"; Cancel there stops and gives false.
    bool close_all_documents();
    // Sizes the main window so the document window shows whole, as far as the
    // screen allows.
    void fit_to(const CChildFrame& frame);
    // View > Compare Coverage: the active document's comparison window, opened or raised.
    coverage_compare_window* on_compare_coverage();
    // A message for the user that needs no answer, shown without blocking.
    void show_notice(const QString& text);
    // What looked mistaken in the scenario file at `path` that just opened, in
    // one message box; nothing when `warnings` is empty.
    void show_open_warnings(const QString& path, const QStringList& warnings);
    // Where the window's size, position and toolbar layout are remembered when
    // it closes (nowhere when null).
    // The paper chosen for the quote is kept there too.
    void remember_placement_in(QSettings* settings);
    // File > Recent Files: the last eight scenario files opened or saved.
    const recent_files& recent() const { return recent_; }
    // Opens a file of the list; one that is no longer there leaves the list with a word.
    CChildFrame* open_recent_file(const QString& path);
    // Puts the window where it was last closed; false when nothing is remembered.
    bool restore_placement();
    // The quote's paper: Letter unless A4 was chosen (File > Quote Paper).
    QPageSize::PageSizeId quote_paper() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void create_commands();
    void create_menus();
    void create_toolbar();
    void create_status_bar();
    QAction* add_command(int id, const QString& text, const QKeySequence& key = {});
    void follow_document(CChildFrame* frame);
    void update_title();
    void update_command_states();

    void on_file_open();
    void on_file_save();
    void on_file_save_as();
    void on_show_crops();
    void on_file_print();
    void on_print_preview();
    void on_export_pdf();
    void on_app_about();
    void on_rating_data();
    void on_quote_details();
    void on_quote_paper(QPageSize::PageSizeId paper);
    void show_failure(const QString& text);
    void fill_recent_menu();

    profile_store& settings_;
    rating_data_source& rating_data_;
    QMdiArea* area_;
    document_template documents_;
    QSettings* placement_settings_ = nullptr;
    recent_files recent_;
};
