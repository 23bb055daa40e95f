// The application around the form: start-up, commands, documents and what
// they store, scenario files, the About box and the display check.

#include "county/crops.h"
#include "model/memory_profile_store.h"
#include "model/scenario.h"
#include "tests/ui/app_test_support.h"
#include "tests/ui/form_test_support.h"
#include "ui/app/display_check.h"
#include "ui/app/zavo_calc_2002_app.h"
#include "ui/data/rating_data_source.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/document/quote_details_dialog.h"
#include "ui/document/scenario_file.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/command_ids.h"
#include "ui/frame/main_frame.h"
#include "ui/help/about_dialog.h"
#include "ui/help/about_dialog_ids.h"
#include "ui/help/user_guide.h"
#include "ui/view/form_101_ids.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// Finds the corn price field on a document's form by its control id; several tests type into it
// because the stored "Price Corn" setting follows it.
QLineEdit& corn_price(const CChildFrame& frame) {
    return control_at<QLineEdit>(*frame.view(), form_101::price_edit[crop_corn]);
}

// Reads one Settings entry as raw text; a missing key yields "(absent)", so a failed comparison
// prints a readable value instead of an empty optional.
std::string stored(memory_profile_store& store, const char* name) {
    return store.raw_text("Settings", name).value_or("(absent)");
}

// Everything a scenario file would hold of the policy, as stored texts.
memory_profile_store::section_values scenario_of(const farm_policy& policy) {
    // A fresh in-memory store per call keeps each policy's texts apart, so comparing two results
    // checks a round trip by what would be written rather than by comparing policy fields.
    memory_profile_store store;
    save_scenario(policy, store);
    return store.section("Settings");
}
} // namespace

// Qt Test fixture: init builds a new store and a newly started application before every test, so
// stored settings and open documents never carry from one test to the next.
class app_main_window_test : public QObject {
    Q_OBJECT

    std::unique_ptr<memory_profile_store> store_;
    // The application is built on a reference to store_, so it must be destroyed first; closing
    // documents writes into that store.
    std::unique_ptr<zavo_calc_2002_app> app_;
    CMainFrame& frame() const { return app_->main_frame(); }
    // Returns the frame's action for a command id; triggering it goes through the same enablement
    // and handler as a menu click.
    QAction& command(int id) const { return *frame().command(id); }

private slots:
    // Starting with an empty argument list opens as if there were no command line; waiting for
    // exposure makes the focus and geometry checks in the tests meaningful.
    void init() {
        store_ = std::make_unique<memory_profile_store>();
        app_ = std::make_unique<zavo_calc_2002_app>(*store_);
        QVERIFY(app_->init_instance({}));
        QVERIFY(QTest::qWaitForWindowExposed(&frame()));
    }
    // Explicit order: application first, since its teardown may still write to the store.
    void cleanup() {
        app_.reset();
        store_.reset();
    }

    // Start-up makes exactly one document named "ZavoCalc1", and the frame title shows the active
    // document's name after the program name.
    void start_up_shows_one_document_with_the_title() {
        QCOMPARE(frame().child_frames().size(), 1);
        QCOMPARE(frame().windowTitle(), "Zavo (sm) Calculator 2002 - ZavoCalc1");
        QCOMPARE(frame().child_frames().front()->windowTitle(), "ZavoCalc1");
        // The document opens tall enough for its whole form, what the farmer pays included.
        const view_zavo_calc_2002& view = *frame().child_frames().front()->view();
        // The message shows both heights, so a failure tells by how many pixels the viewport falls
        // short.
        QVERIFY2(
            view.viewport()->height() >= view.widget()->sizeHint().height(),
            qPrintable(
                QString("%1 < %2").arg(view.viewport()->height()).arg(view.widget()->sizeHint().height())));
        QVERIFY(find_control<QLabel>(*frame().statusBar(), "CAP"));
        // The "SCRL" indicator pane exists but stays disabled.
        QVERIFY(!control_at<QLabel>(*frame().statusBar(), "SCRL").isEnabled());

        for (int id : {command_id::file_new, command_id::file_open, command_id::file_save,
                       command_id::show_crops, command_id::file_print, command_id::compare_coverage})
            QVERIFY(command(id).isEnabled());
        // Print uses the platform's standard sequence, while Open and Save are fixed to Ctrl+O and
        // Ctrl+S.
        QCOMPARE(command(command_id::file_print).shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(command(command_id::file_open).shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(command(command_id::file_save).shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(command(command_id::show_crops).statusTip(), "Show Crop Entry & Results");
    }

    // Edit > Undo, Cut, Copy and Paste act on the focused field, greyed as it allows.
    void edit_commands_work_on_the_focused_field() {
        // Making the frame active lets the focus requests below take effect; QTRY_VERIFY polls
        // because focus changes arrive through the event loop.
        QApplication::setActiveWindow(&frame());
        const CChildFrame& window = *frame().child_frames().front();
        QLineEdit& price = corn_price(window);
        QLineEdit& volatility = control_at<QLineEdit>(*window.view(), form_101::volatility_edit[crop_corn]);
        price.setFocus();
        QTRY_VERIFY(price.hasFocus());
        // With no selection Copy is greyed, yet Paste stays enabled because pasting needs only a
        // focused editable field.
        price.deselect();
        QVERIFY(!command(command_id::edit_copy).isEnabled());
        QVERIFY(command(command_id::edit_paste).isEnabled());
        price.selectAll();
        const QString before = price.text();
        QVERIFY(command(command_id::edit_copy).isEnabled());
        // Cut empties the fully selected field and puts its old text on the system clipboard,
        // which the later Paste into the volatility field reuses.
        command(command_id::edit_cut).trigger();
        QCOMPARE(price.text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
        QVERIFY(command(command_id::edit_undo).isEnabled());
        command(command_id::edit_undo).trigger();
        QCOMPARE(price.text(), before);

        // Pasting over a full selection in a second field replaces it with the clipboard text,
        // showing that the commands follow focus from field to field.
        volatility.setFocus();
        QTRY_VERIFY(volatility.hasFocus());
        volatility.selectAll();
        command(command_id::edit_paste).trigger();
        QCOMPARE(volatility.text(), before);
        command(command_id::edit_copy).trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), before);

        // No field in focus: nothing to act on.
        control_at<QComboBox>(*window.view(), form_101::state_combo).setFocus();
        // Focus on a combo box rather than a line edit greys Paste and Undo; polled because
        // command state updates after the focus event.
        QTRY_VERIFY(!command(command_id::edit_paste).isEnabled());
        QVERIFY(!command(command_id::edit_undo).isEnabled());
    }

    void file_new_opens_a_further_document() {
        // Numbering continues, so the new document is "ZavoCalc2" and becomes the one the frame
        // title names; it gets its own view.
        command(command_id::file_new).trigger();
        QCOMPARE(frame().child_frames().size(), 2);
        QCOMPARE(frame().windowTitle(), "Zavo (sm) Calculator 2002 - ZavoCalc2");
        QVERIFY(frame().child_frames()[0]->view() != frame().child_frames()[1]->view());
    }

    // Both documents share one store and each writes its inputs when it closes, so the last to
    // close overwrites what the other stored.
    void the_document_closed_last_decides_what_is_stored() {
        CChildFrame* first = frame().child_frames().front();
        CChildFrame* second = frame().on_file_new();
        type_into(corn_price(*first), "4.25");
        type_into(corn_price(*second), "5.5");

        first->close();
        QCOMPARE(frame().child_frames().size(), 1);
        // Stored prices use six decimals: the typed "4.25" becomes "4.250000".
        QCOMPARE(stored(*store_, "Price Corn"), "4.250000");

        // A new document starts from what the closed one stored; the open one
        // keeps its own inputs.
        CChildFrame* third = frame().on_file_new();
        // The third document takes 4.25, stored when the first closed, not the second's 5.5, which
        // is stored only once the second closes.
        QCOMPARE(corn_price(*third).text(), "4.25");
        QCOMPARE(corn_price(*second).text(), "5.5");

        second->close();
        QCOMPARE(stored(*store_, "Price Corn"), "5.500000");
    }

    // Exit asks about a changed document; saved, it is also what the settings keep.
    void exit_closes_every_document_and_stores_its_inputs() {
        QTemporaryDir dir;
        type_into(corn_price(*frame().child_frames().front()), "3.75");
        {
            // These helpers answer the modal prompts raised inside trigger: Save for the message
            // box and a path without extension for the file dialog; texts records every prompt
            // shown, so exactly one question was asked.
            message_box_answer save(QMessageBox::Save);
            file_dialog_answer pick(dir.filePath("farm"));
            command(command_id::app_exit).trigger();
            QCOMPARE(save.texts, QStringList({"Save changes?"}));
        }
        QVERIFY(!frame().isVisible());
        QVERIFY(frame().child_frames().isEmpty());
        QCOMPARE(stored(*store_, "Price Corn"), "3.750000");
        // The default ".zavo" extension was added to the chosen name "farm".
        QVERIFY(QFile::exists(dir.filePath("farm.zavo")));
    }

    // Inputs set through the form and others set directly on the policy are saved, read back into
    // a fresh policy, and compared as the texts save_scenario produces.
    void saving_then_opening_gives_back_the_scenario() {
        QTemporaryDir dir;
        const QString path = dir.filePath("farm.ini");
        CChildFrame* original = frame().child_frames().front();
        farm_policy& policy = original->document()->policy;
        type_into(corn_price(*original), "4.1");
        type_into(control_at<QLineEdit>(*original->view(), form_101::units_edit[crop_corn]), "2");
        // The typed unit count reaches the policy only when the form is written into it; unit
        // index 1 must exist before the direct edits below.
        original->view()->save_to_policy();
        policy.inputs.units(crop_corn).at(1)->aph_yield = 181.5;
        policy.inputs.units(crop_corn).at(1)->optional_unit = true;
        policy.inputs.enterprise_coverage_level[crop_soybeans] = 80;
        policy.inputs.crop_selected[crop_barley] = false;

        QString error;
        QVERIFY(frame().save_document(*original->document(), path, error));
        // The titles take the file name; "[*]" is Qt's placeholder for the modified marker.
        QCOMPARE(original->windowTitle(), "farm.ini[*]");
        QCOMPARE(frame().windowTitle(), "Zavo (sm) Calculator 2002 - farm.ini[*]");

        farm_policy opened;
        QStringList warnings;
        // read_scenario_file fills error on failure and collects non-fatal warnings, which this
        // test does not check.
        QVERIFY2(read_scenario_file(opened, path, error, warnings), qPrintable(error));
        QCOMPARE(opened.inputs.units(crop_corn).count(), 2);
        QCOMPARE(scenario_of(opened), scenario_of(policy));

        // Saving again replaces the file rather than merging into it.
        type_into(control_at<QLineEdit>(*original->view(), form_101::units_edit[crop_corn]), "1");
        QVERIFY(frame().save_document(*original->document(), path, error));
        farm_policy reopened;
        QVERIFY(read_scenario_file(reopened, path, error, warnings));
        QCOMPARE(reopened.inputs.units(crop_corn).count(), 1);
    }

    void a_file_that_cannot_be_read_gives_a_reason_and_no_document() {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.ini");
        const QString garbage = dir.filePath("garbage.ini");
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A section header without its closing bracket and a key of control characters.
        file.write("[Settings\n\x01\x02=\n");
        file.close();
        // Snapshot taken before the attempts, to show that a failed open stores nothing from a
        // half-built document.
        const auto stored_before = store_->section("Settings");

        for (const QString& path : {missing, garbage}) {
            QString error;
            QVERIFY(!frame().open_document_file(path, error));
            // The error names the file, and only the start-up document remains open.
            QVERIFY2(error.contains(path), qPrintable(error));
            QCOMPARE(frame().child_frames().size(), 1);
        }
        // The document that never opened wrote nothing.
        QCOMPARE(store_->section("Settings"), stored_before);
    }

    // Show Crops writes the form into the policy, runs a modal sheet, then refreshes the form's
    // lists from the policy without losing the typed price.
    void show_crops_runs_the_sheet_then_rebuilds_only_the_lists() {
        CChildFrame* child = frame().child_frames().front();
        type_into(corn_price(*child), "4.4");
        QString sheet_title;
        // trigger blocks inside the sheet's modal loop, so a zero timer runs there; it changes the
        // state in the policy as if chosen in the sheet, then accepts.
        QTimer::singleShot(0, [&] {
            if (QWidget* sheet = QApplication::activeModalWidget()) {
                sheet_title = sheet->windowTitle();
                child->document()->policy.inputs.state_fips = 18;
                qobject_cast<QDialog*>(sheet)->accept();
            }
        });
        command(command_id::show_crops).trigger();
        QCOMPARE(sheet_title, "Parameters");
        QCOMPARE(child->document()->policy.inputs.price[crop_corn], 4.4); // the form went in first
        // The state set while the sheet was open now shows in the rebuilt combo.
        QCOMPARE(control_at<QComboBox>(*child->view(), form_101::state_combo).currentText(), "Indiana");
    }

    void deleting_a_shown_window_with_documents_is_clean() {
        // Run under the sanitizers: no handler may reach the frame once its
        // destructor has begun.
        memory_profile_store store;
        // A frame built directly, outside the application object; the store and rating data are
        // declared first so they outlive it.
        rating_data_source rating_data;
        auto* window = new CMainFrame(store, rating_data);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->on_file_new();
        window->on_file_new();
        // Deleting rather than closing tears down a shown frame that still holds two child
        // documents.
        delete window;
    }

    // Help > User Guide reads the guide offline, pictures beside it; every
    // input of the form says in one line what it is, and What's This is Shift+F1.
    void help_is_in_the_program() {
        // The guide is read from the source tree named by a build-time macro.
        const QString guide_path = QStringLiteral(ZAVO_SOURCE_DIR "/docs/user-guide.md");
        QTextBrowser* guide = show_user_guide(&frame(), guide_path);
        QVERIFY(guide);
        for (const char* topic : {"APH yield", "Written agreement", "Rating data", "The comparison",
                                  "The quote", "command-line tool"})
            QVERIFY2(guide->toPlainText().contains(topic), topic);
        QFile markdown(guide_path);
        QVERIFY(markdown.open(QIODevice::ReadOnly));
        // Captures the file name in a Markdown image link "](name.png)"; only plain names of
        // letters, digits, underscore, dot and dash match.
        const QRegularExpression picture(R"(\]\(([A-Za-z0-9_.-]+\.png)\))");
        for (auto match = picture.globalMatch(QString::fromUtf8(markdown.readAll())); match.hasNext();) {
            const QString name = match.next().captured(1);
            QVERIFY2(QFile::exists(QStringLiteral(ZAVO_SOURCE_DIR "/docs/") + name), qPrintable(name));
        }
        guide->close();

        const QWidget& form = *frame().child_frames().front()->view();
        // Skips spin box and combo box inner editors, which belong to their parent control and
        // carry no tips of their own.
        for (const QLineEdit* field : form.findChildren<QLineEdit*>())
            if (field->objectName() != QLatin1String("qt_spinbox_lineedit") &&
                !field->parent()->inherits("QComboBox"))
                QVERIFY2(!field->toolTip().isEmpty() && !field->whatsThis().isEmpty(),
                         qPrintable(field->objectName()));
        bool whats_this = false;
        // Searches every action of the frame, since What's This need not be one of the numbered
        // commands.
        for (const QAction* action : frame().findChildren<QAction*>())
            whats_this |= action->shortcut() == QKeySequence(Qt::SHIFT | Qt::Key_F1);
        QVERIFY(whats_this);
        QCOMPARE(command(command_id::help_user_guide).shortcut(), QKeySequence(QKeySequence::HelpContents));
    }

    // File > Quote Details: the details go into the document, count as a change, and save in [Quote].
    void quote_details_are_entered_and_saved() {
        QTemporaryDir dir;
        doc_zavo_calc& document = *frame().active_document();
        QString error;
        // Saving first leaves the document unmodified, so is_modified below reflects only the
        // dialog.
        QVERIFY(frame().save_document(document, dir.filePath("farm.zavo"), error));
        {
            // The handler fills the dialog when it opens modally and accepts it; handled shows it
            // actually ran.
            modal_handler<quote_details_dialog> enter_details([](quote_details_dialog& dialog) {
                control_at<QLineEdit>(dialog, "Insured").setText("Ada Lindqvist");
                // The surrounding spaces are trimmed before the value reaches the document.
                control_at<QLineEdit>(dialog, "Crop Year").setText(" 2027 ");
                dialog.accept();
            });
            command(command_id::quote_details).trigger();
            QVERIFY(enter_details.handled());
        }
        QCOMPARE(document.policy.quote.insured, "Ada Lindqvist");
        QCOMPARE(document.policy.quote.crop_year, "2027");
        QVERIFY(document.is_modified());
        QVERIFY(frame().save_document(document, dir.filePath("farm.zavo"), error));
        QSettings saved(dir.filePath("farm.zavo"), QSettings::IniFormat);
        QCOMPARE(saved.value("Quote/Insured").toString(), "Ada Lindqvist");
        // A field left empty writes no key under Quote.
        QVERIFY(!saved.contains("Quote/Agent"));
    }

    void about_box_texts() {
        // The About dialog is built on its own, without a parent window.
        about_dialog about;
        QCOMPARE(about.windowTitle(), "About Zavo(sm) Calculator");
        QCOMPARE(control_at<QLabel>(about, about_dialog_ids::version_line).text(),
                 "Zavo Calculator Version 2.50");
        QCOMPARE(control_at<QLabel>(about, about_dialog_ids::build_date_line).text(),
                 "Build Date: Jan 14 2002");
        QCOMPARE(control_at<QLabel>(about, about_dialog_ids::licence_line).text(),
                 "Free software under the GNU General Public License, version 3 or later.");
    }

    void display_check() {
        // A reason comes back when all three inputs are null or empty, and none when any one names
        // a display: ":0" first, "wayland-0" second or "offscreen" third.
        QVERIFY(!missing_display_reason(nullptr, nullptr, nullptr).empty());
        QVERIFY(!missing_display_reason("", "", "").empty());
        QVERIFY(missing_display_reason(":0", nullptr, nullptr).empty());
        QVERIFY(missing_display_reason(nullptr, "wayland-0", nullptr).empty());
        QVERIFY(missing_display_reason(nullptr, nullptr, "offscreen").empty());
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(app_main_window_test)
#include "app_main_window_test.moc"
