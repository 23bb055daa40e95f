#include "ui/frame/main_frame.h"

#include "ui/compare/coverage_compare_window.h"
#include "ui/data/data_notes.h"
#include "ui/data/rating_data_dialog.h"
#include "ui/data/rating_data_pane.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/document/document_snapshot.h"
#include "ui/document/quote_details_dialog.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/command_ids.h"
#include "ui/frame/edit_commands.h"
#include "ui/frame/toolbar_icons.h"
#include "ui/frame/window_menu.h"
#include "ui/frame/window_placement.h"
#include "ui/help/about_dialog.h"
#include "ui/help/app_texts.h"
#include "ui/help/application_icon.h"
#include "ui/help/user_guide.h"
#include "ui/print/quote_printing.h"
#include "ui/sheet/propsheet_calculator.h"
#include "ui/sheet/rating_details.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

#include <tuple>

namespace {
QString id_text(int id) {
    return QString::number(id);
}
// The application's own group for printing choices, beside the window's placement.
constexpr const char* printing_group = "Printing";
constexpr const char* paper_key = "Paper";
constexpr const char* view_group = "View";
constexpr const char* rating_details_key = "Rating Details";
} // namespace

CMainFrame::CMainFrame(profile_store& settings, rating_data_source& rating_data, QWidget* parent)
    : QMainWindow(parent), settings_(settings), rating_data_(rating_data), area_(new QMdiArea),
      documents_(*area_, settings, rating_data) {
    setWindowTitle(app_texts::main_frame_title);
    setWindowIcon(application_icon());
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    create_commands();
    create_menus();
    create_toolbar();
    create_status_bar();
    connect(area_, &QMdiArea::subWindowActivated, this, [this] {
        update_title();
        update_command_states();
    });
    update_command_states();
}

CMainFrame::~CMainFrame() {
    // The base destructor deletes the document area and its frames, which
    // still signal while they go; by then this is no CMainFrame any more.
    area_->disconnect(this);
    for (CChildFrame* frame : child_frames())
        frame->document()->disconnect(this);
}

QAction* CMainFrame::add_command(int id, const QString& text, const QKeySequence& key) {
    auto* action = new QAction(text, this);
    action->setObjectName(id_text(id));
    if (!key.isEmpty())
        action->setShortcut(key);
    addAction(action); // shortcuts work while the menus are hidden too
    return action;
}

QAction* CMainFrame::command(int id) const {
    return findChild<QAction*>(id_text(id));
}

void CMainFrame::create_commands() {
    auto* file_new = add_command(command_id::file_new, "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
    file_new->setStatusTip("Create a new document");
    connect(file_new, &QAction::triggered, this, &CMainFrame::on_file_new);
    auto* new_farm = add_command(command_id::file_new_farm, "New &Farm");
    new_farm->setStatusTip("Create a new document in the same county and prices, without the last farmer's "
                           "units and Insured");
    connect(new_farm, &QAction::triggered, this, &CMainFrame::on_file_new_farm);

    auto* open = add_command(command_id::file_open, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    open->setStatusTip("Open an existing document");
    connect(open, &QAction::triggered, this, &CMainFrame::on_file_open);

    auto* save = add_command(command_id::file_save, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setStatusTip("Save the active document");
    connect(save, &QAction::triggered, this, &CMainFrame::on_file_save);

    auto* save_as = add_command(command_id::file_save_as, "Save &As...");
    save_as->setStatusTip("Save the active document with a new name");
    connect(save_as, &QAction::triggered, this, &CMainFrame::on_file_save_as);

    auto* print = add_command(command_id::file_print, "&Print...", QKeySequence::Print);
    print->setToolTip("Print");
    print->setStatusTip("Print the quote of the active document");
    connect(print, &QAction::triggered, this, &CMainFrame::on_file_print);
    auto* preview = add_command(command_id::file_print_preview, "Print Pre&view");
    preview->setStatusTip("Show the printed quote on screen");
    connect(preview, &QAction::triggered, this, &CMainFrame::on_print_preview);
    auto* export_pdf = add_command(command_id::file_export_pdf, "&Export PDF...");
    export_pdf->setStatusTip("Write the quote of the active document as a PDF file");
    connect(export_pdf, &QAction::triggered, this, &CMainFrame::on_export_pdf);

    auto* details = add_command(command_id::quote_details, "Quote &Details...");
    details->setStatusTip("Enter who the quote is for and who hands it over");
    connect(details, &QAction::triggered, this, &CMainFrame::on_quote_details);
    auto* papers = new QActionGroup(this);
    for (const auto& [id, text, paper] : {std::tuple{command_id::paper_letter, "&Letter", QPageSize::Letter},
                                          std::tuple{command_id::paper_a4, "&A4", QPageSize::A4}}) {
        auto* choice = add_command(id, text);
        choice->setCheckable(true);
        choice->setChecked(paper == QPageSize::Letter);
        choice->setStatusTip("Print and export the quote on this paper");
        papers->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, paper] { on_quote_paper(paper); });
    }

    auto* rating_data = add_command(command_id::rating_data, "&Rating Data\u2026");
    rating_data->setStatusTip("Show the rating data in use and choose where it comes from");
    connect(rating_data, &QAction::triggered, this, &CMainFrame::on_rating_data);

    auto* exit = add_command(command_id::app_exit, "E&xit");
    connect(exit, &QAction::triggered, this, &QWidget::close);

    // The Edit commands act on the focused field (ui/frame/edit_commands.h).
    auto* undo = add_command(command_id::edit_undo, "&Undo");
    undo->setShortcuts(QKeySequence::Undo);
    auto* cut = add_command(command_id::edit_cut, "Cu&t");
    cut->setShortcuts(QKeySequence::Cut);
    cut->setIcon(toolbar_icons::cut());
    auto* copy = add_command(command_id::edit_copy, "&Copy");
    copy->setShortcuts(QKeySequence::Copy);
    copy->setIcon(toolbar_icons::copy());
    auto* paste = add_command(command_id::edit_paste, "&Paste");
    paste->setShortcuts(QKeySequence::Paste);
    paste->setIcon(toolbar_icons::paste());
    new edit_commands(*this, *undo, *cut, *copy, *paste);
    print->setIcon(toolbar_icons::print());

    auto* show_crops = add_command(command_id::show_crops, "Show Crops");
    show_crops->setStatusTip("Show Crop Entry & Results");
    show_crops->setToolTip("Show Crop Entry & Results");
    show_crops->setIcon(toolbar_icons::show_crops());
    connect(show_crops, &QAction::triggered, this, &CMainFrame::on_show_crops);

    auto* compare = add_command(command_id::compare_coverage, "Compare &Coverage");
    compare->setStatusTip("Compare coverage levels and unit structures");
    compare->setToolTip("Compare Coverage");
    compare->setIcon(toolbar_icons::compare_coverage());
    connect(compare, &QAction::triggered, this, &CMainFrame::on_compare_coverage);

    auto* guide = add_command(command_id::help_user_guide, "&User Guide", QKeySequence::HelpContents);
    guide->setStatusTip("Open the user guide");
    connect(guide, &QAction::triggered, this,
            [this] { show_user_guide(this, installed_document(QStringLiteral("docs/user-guide.md"))); });

    auto* about = add_command(command_id::app_about, "&About Zavo(sm) Calculator...");
    connect(about, &QAction::triggered, this, &CMainFrame::on_app_about);
}

void CMainFrame::create_menus() {
    auto* file = menuBar()->addMenu("&File");
    file->addAction(command(command_id::file_new));
    file->addAction(command(command_id::file_new_farm));
    file->addAction(command(command_id::file_open));
    file->addAction(command(command_id::file_save));
    file->addAction(command(command_id::file_save_as));
    file->addSeparator();
    file->addAction(command(command_id::file_print));
    file->addAction(command(command_id::file_print_preview));
    file->addAction(command(command_id::file_export_pdf));
    file->addAction(command(command_id::quote_details));
    auto* paper = file->addMenu("Quote Pape&r");
    paper->addAction(command(command_id::paper_letter));
    paper->addAction(command(command_id::paper_a4));
    file->addSeparator();
    file->addAction(command(command_id::rating_data));
    file->addSeparator();
    auto* recent = file->addMenu("Recent &Files");
    recent->setObjectName("recent_files_menu");
    connect(recent, &QMenu::aboutToShow, this, &CMainFrame::fill_recent_menu);
    fill_recent_menu();
    file->addSeparator();
    file->addAction(command(command_id::app_exit));

    auto* edit = menuBar()->addMenu("&Edit");
    edit->addAction(command(command_id::edit_undo));
    edit->addSeparator();
    edit->addAction(command(command_id::edit_cut));
    edit->addAction(command(command_id::edit_copy));
    edit->addAction(command(command_id::edit_paste));

    menuBar()->addMenu("&View")->setObjectName("view_menu");
    menuBar()->addMenu(new window_menu(*area_, *this));
    auto* help = menuBar()->addMenu("&Help");
    help->addAction(command(command_id::help_user_guide));
    help->addAction(QWhatsThis::createAction(this)); // Shift+F1
    help->addSeparator();
    help->addAction(command(command_id::app_about));
}

void CMainFrame::create_toolbar() {
    auto* toolbar = addToolBar("Standard");
    toolbar->setObjectName("toolbar");
    toolbar->setIconSize(QSize(16, 16));
    toolbar->addAction(command(command_id::edit_cut));
    toolbar->addAction(command(command_id::edit_copy));
    toolbar->addAction(command(command_id::edit_paste));
    toolbar->addSeparator();
    toolbar->addAction(command(command_id::file_print));
    toolbar->addAction(command(command_id::show_crops));
    toolbar->addAction(command(command_id::compare_coverage));

    auto* view = findChild<QMenu*>("view_menu");
    QAction* toggle = toolbar->toggleViewAction();
    toggle->setText("&Toolbar");
    toggle->setObjectName(id_text(command_id::view_toolbar));
    view->addAction(toggle);
}

void CMainFrame::create_status_bar() {
    auto* bar = statusBar();
    bar->addWidget(new QLabel(app_texts::idle_status), 1); // hidden while a command's prompt shows
    bar->addPermanentWidget(new rating_data_pane(rating_data_));
    // Qt cannot read the state of the lock keys, so the panes stay dimmed
    // rather than claim a state they do not know.
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(indicator);
        pane->setObjectName(indicator);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance("SCRL") + 10);
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
    }

    auto* view = findChild<QMenu*>("view_menu");
    auto* toggle = add_command(command_id::view_status_bar, "&Status Bar");
    toggle->setCheckable(true);
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, bar, &QWidget::setVisible);
    view->addAction(toggle);
    view->addAction(command(command_id::show_crops));
    view->addAction(command(command_id::compare_coverage));

    auto* details = add_command(command_id::view_rating_details, "Rating &Details");
    details->setCheckable(true);
    details->setChecked(rating_details_shown());
    details->setStatusTip("Show or hide the rating diagnostics of the calculator sheet");
    connect(details, &QAction::toggled, this, [this](bool shown) {
        set_rating_details_shown(shown);
        if (placement_settings_)
            placement_settings_->setValue(QStringLiteral("%1/%2").arg(view_group, rating_details_key), shown);
    });
    view->addSeparator();
    view->addAction(details);
}

doc_zavo_calc* CMainFrame::active_document() const {
    auto* frame = qobject_cast<CChildFrame*>(area_->activeSubWindow());
    return frame ? frame->document() : nullptr;
}

QList<CChildFrame*> CMainFrame::child_frames() const {
    QList<CChildFrame*> frames;
    for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder))
        if (auto* frame = qobject_cast<CChildFrame*>(window); frame && frame->document())
            frames.append(frame);
    return frames;
}

void CMainFrame::update_title() {
    const doc_zavo_calc* document = active_document();
    const QString base = app_texts::main_frame_title;
    if (!document) {
        setWindowTitle(base);
        setWindowModified(false);
        return;
    }
    const QString mark = document->path_name().isEmpty() ? QString() : QStringLiteral("[*]");
    setWindowTitle(base + " - " + document->title() + mark);
    setWindowModified(!mark.isEmpty() && document->is_modified());
}

void CMainFrame::update_command_states() {
    const bool has_document = active_document() != nullptr;
    for (int id : {command_id::file_save, command_id::file_save_as, command_id::show_crops,
                   command_id::file_print, command_id::file_print_preview, command_id::file_export_pdf,
                   command_id::compare_coverage, command_id::quote_details})
        command(id)->setEnabled(has_document);
}

CChildFrame* CMainFrame::on_file_new() {
    CChildFrame* frame = documents_.open_new_document();
    follow_document(frame);
    return frame;
}

CChildFrame* CMainFrame::on_file_new_farm() {
    CChildFrame* frame = documents_.open_new_document(true);
    follow_document(frame);
    return frame;
}

CChildFrame* CMainFrame::open_document_file(const QString& path, QString& error) {
    // A file already open is not read a second time: its window comes forward,
    // so two windows never hold diverging copies of one file.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (!wanted.isEmpty()) {
        for (CChildFrame* open : child_frames()) {
            const QString held = open->document()->path_name();
            if (!held.isEmpty() && QFileInfo(held).canonicalFilePath() == wanted) {
                area_->setActiveSubWindow(open);
                return open;
            }
        }
    }
    CChildFrame* frame = documents_.open_document_file(path, error);
    follow_document(frame);
    if (frame)
        recent_.add(path);
    fill_recent_menu();
    return frame;
}

void CMainFrame::follow_document(CChildFrame* frame) {
    if (!frame)
        return;
    connect(frame->document(), &doc_zavo_calc::title_changed, this, &CMainFrame::update_title);
    connect(frame->document(), &doc_zavo_calc::modified_changed, this, &CMainFrame::update_title);
    connect(frame->document(), &doc_zavo_calc::saved, this, [this](const QString& path) {
        recent_.add(path);
        fill_recent_menu();
    });
}

bool CMainFrame::save_document(doc_zavo_calc& document, const QString& path, QString& error) {
    return document.on_save_document(path, error);
}

CChildFrame* CMainFrame::open_recent_file(const QString& path) {
    if (!QFileInfo::exists(path)) {
        recent_.remove(path);
        fill_recent_menu();
        show_failure(
            QStringLiteral("%1 is no longer there, so it was taken off the recent files.").arg(path));
        return nullptr;
    }
    QString error;
    CChildFrame* frame = open_document_file(path, error);
    if (!frame)
        show_failure(error);
    else
        show_open_warnings(path, frame->document()->open_warnings());
    return frame;
}

void CMainFrame::fill_recent_menu() {
    auto* menu = findChild<QMenu*>("recent_files_menu");
    if (!menu)
        return;
    menu->clear();
    const QStringList& paths = recent_.paths();
    for (int k = 0; k < paths.size(); ++k) {
        const QString path = paths[k];
        auto* entry = menu->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(QFileInfo(path).fileName()));
        entry->setObjectName(QStringLiteral("recent_file_%1").arg(k + 1));
        entry->setStatusTip(path);
        entry->setToolTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { open_recent_file(path); });
    }
    menu->setEnabled(!paths.isEmpty());
}

bool CMainFrame::close_all_documents() {
    // Every changed document asks first; Cancel on any keeps them all open.
    const QList<CChildFrame*> frames = child_frames();
    for (CChildFrame* frame : frames) {
        if (!frame->query_close(true)) {
            for (CChildFrame* asked : frames)
                asked->forget_close_answer();
            return false;
        }
    }
    for (CChildFrame* frame : frames)
        frame->close();
    return true;
}

void CMainFrame::fit_to(const CChildFrame& frame) {
    const QSize chrome = sizeHint() - area_->sizeHint();
    const int border = 2 * area_->frameWidth();
    QSize wanted = frame.size() + chrome + QSize(border, border);
    if (const QScreen* screen = this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    resize(wanted);
}

void CMainFrame::remember_placement_in(QSettings* settings) {
    placement_settings_ = settings;
    recent_.keep_in(settings);
    fill_recent_menu();
    if (!settings)
        return;
    const bool a4 =
        settings->value(QStringLiteral("%1/%2").arg(printing_group, paper_key)).toString() == "A4";
    command(a4 ? command_id::paper_a4 : command_id::paper_letter)->setChecked(true);
    command(command_id::view_rating_details)
        ->setChecked(
            settings->value(QStringLiteral("%1/%2").arg(view_group, rating_details_key), true).toBool());
}

QPageSize::PageSizeId CMainFrame::quote_paper() const {
    return command(command_id::paper_a4)->isChecked() ? QPageSize::A4 : QPageSize::Letter;
}

void CMainFrame::on_quote_paper(QPageSize::PageSizeId paper) {
    if (placement_settings_)
        placement_settings_->setValue(QStringLiteral("%1/%2").arg(printing_group, paper_key),
                                      paper == QPageSize::A4 ? "A4" : "Letter");
}

namespace {

// The crops the quote lists: ticked, with units.
per_crop<bool> quoted_crops(const farm_policy& policy) {
    per_crop<bool> crops{};
    for (const int crop : all_crops())
        crops[crop] = policy.inputs.crop_selected[crop] && !policy.inputs.units(crop).empty();
    return crops;
}

} // namespace

void CMainFrame::on_quote_details() {
    doc_zavo_calc* document = active_document();
    if (!document)
        return;
    quote_details_dialog dialog(document->policy.quote, quoted_crops(snapshot_document(*document)), this);
    if (dialog.exec() == QDialog::Accepted)
        document->set_quote_details(dialog.details());
}

bool CMainFrame::restore_placement() {
    return placement_settings_ && window_placement::restore(*this, *placement_settings_);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!close_all_documents()) {
        event->ignore(); // "Save changes?" answered with Cancel, or a save failed
        return;
    }
    if (placement_settings_)
        window_placement::save(*this, *placement_settings_);
    event->accept();
}

void CMainFrame::on_file_open() {
    // The active scenario's folder: the next farm's file is most likely beside it.
    const doc_zavo_calc* document = active_document();
    const QString start = document && !document->path_name().isEmpty()
                              ? QFileInfo(document->path_name()).absolutePath()
                              : QString();
    const QString path = QFileDialog::getOpenFileName(this, "Open", start, app_texts::scenario_file_filter);
    if (path.isEmpty())
        return;
    QString error;
    CChildFrame* frame = open_document_file(path, error);
    if (!frame)
        show_failure(error);
    else
        show_open_warnings(path, frame->document()->open_warnings());
}

void CMainFrame::on_file_save() {
    doc_zavo_calc* document = active_document();
    if (!document)
        return;
    if (document->path_name().isEmpty()) {
        on_file_save_as();
        return;
    }
    QString error;
    if (!save_document(*document, document->path_name(), error))
        show_failure(error);
}

void CMainFrame::on_file_save_as() {
    doc_zavo_calc* document = active_document();
    if (!document)
        return;
    const QString suggested = document->path_name().isEmpty()
                                  ? document->suggested_path(app_texts::scenario_extension)
                                  : document->path_name();
    QString path = QFileDialog::getSaveFileName(this, "Save As", suggested, app_texts::scenario_file_filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += app_texts::scenario_extension;
    QString error;
    if (!save_document(*document, path, error))
        show_failure(error);
}

void CMainFrame::on_show_crops() {
    if (doc_zavo_calc* document = active_document())
        document->on_show_crops([document](QWidget* owner) {
            propsheet_calculator sheet(document->policy, document, owner);
            sheet.exec(); // Cancel has put the inputs back as they were
        });
}

coverage_compare_window* CMainFrame::on_compare_coverage() {
    doc_zavo_calc* document = active_document();
    if (!document)
        return nullptr;
    for (auto* window : findChildren<coverage_compare_window*>())
        if (window->document() == document && window->isVisible()) {
            window->show();
            window->raise();
            window->activateWindow();
            return window;
        }
    auto* window = new coverage_compare_window(*document, this);
    window->show();
    return window;
}

void CMainFrame::on_file_print() {
    if (doc_zavo_calc* document = active_document())
        print_document_quote(this, *document, quote_paper());
}

void CMainFrame::on_print_preview() {
    if (doc_zavo_calc* document = active_document())
        preview_document_quote(this, *document, quote_paper());
}

void CMainFrame::on_export_pdf() {
    doc_zavo_calc* document = active_document();
    if (!document)
        return;
    QString path = QFileDialog::getSaveFileName(this, "Export PDF", document->suggested_path(".pdf"),
                                                "PDF files (*.pdf);;All files (*)");
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += ".pdf";
    QString error;
    if (!export_document_quote_pdf(*document, path, error, quote_paper()))
        show_failure(error);
}

void CMainFrame::on_app_about() {
    about_dialog about(this);
    about.exec();
}

void CMainFrame::on_rating_data() {
    rating_data_dialog dialog(rating_data_, settings_, this);
    dialog.exec();
}

void CMainFrame::show_notice(const QString& text) {
    auto* box =
        new QMessageBox(QMessageBox::Information, app_texts::application_name, text, QMessageBox::Ok, this);
    box->setObjectName("notice");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CMainFrame::show_open_warnings(const QString& path, const QStringList& warnings) {
    if (!warnings.isEmpty())
        show_failure(QStringLiteral("Some values of %1 look mistaken:\n%2").arg(path, warnings.join('\n')));
}

void CMainFrame::show_failure(const QString& text) {
    QMessageBox::warning(this, app_texts::application_name, text, QMessageBox::Ok);
}
