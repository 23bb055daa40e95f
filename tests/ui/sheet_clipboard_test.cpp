#include "sheet_test_support.h"

#include "rating/checked_listings.h"
#include "ui/clipboard/copy_text_to_clipboard.h"
#include "ui/clipboard/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class sheet_clipboard_test : public QObject {
    Q_OBJECT

private slots:
    void the_system_clipboard_gets_the_plain_text() {
        const std::string text = "Index\tX\tB\r\n1\t1.000000000000\t-0.077270001173\r\n";
        message_box_answer catcher;
        copy_text_to_clipboard(nullptr, text);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(text));
        copy_text_to_clipboard(nullptr, "");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QVERIFY(catcher.texts.isEmpty());
    }

    void a_refused_listing_is_not_copied_and_says_why() {
        recording_clipboard clipboard;
        clipboard_in_place in_place(clipboard);
        message_box_answer catcher;
        QWidget owner;
        checked_listing listing;
        listing.problems = {"APH Yield 1 01 = nan is not a finite number"};
        copy_listing_to_clipboard(&owner, listing);
        QCOMPARE(catcher.texts,
                 QStringList({"The listing was not copied:\nAPH Yield 1 01 = nan is not a finite number"}));
        QCOMPARE(clipboard.content, std::string());
        listing = {"Index\tX\r\n", {}};
        copy_listing_to_clipboard(&owner, listing);
        QCOMPARE(clipboard.content, std::string("Index\tX\r\n"));
        QCOMPARE(catcher.texts.size(), 1);
    }

    void failures_are_reported_in_a_message_box() {
        QFETCH(int, outcome);
        QFETCH(int, error_code);
        QFETCH(QString, message);
        recording_clipboard clipboard;
        clipboard.refusal = {static_cast<clipboard_outcome>(outcome), error_code};
        clipboard_in_place in_place(clipboard);
        message_box_answer catcher;
        QWidget owner;
        copy_text_to_clipboard(&owner, "text");
        QCOMPARE(catcher.texts, QStringList({message}));
        QCOMPARE(catcher.buttons, QList<int>({1}));
        QCOMPARE(clipboard.content, std::string());
    }
    void failures_are_reported_in_a_message_box_data() {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("error_code");
        QTest::addColumn<QString>("message");
        QTest::newRow("no memory") << int(clipboard_outcome::no_memory) << 0
                                   << "No memory for clipboard text";
        QTest::newRow("cannot open") << int(clipboard_outcome::cannot_open) << 5
                                     << "Unable to open clipboard (5)";
        QTest::newRow("not taken") << int(clipboard_outcome::not_taken) << 1418
                                   << "Unable to copy text to clipboard (1418)";
    }
};

QTEST_MAIN(sheet_clipboard_test)
#include "sheet_clipboard_test.moc"
