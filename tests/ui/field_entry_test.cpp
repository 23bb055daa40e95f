// Number fields as the user meets them: what they take, what they refuse and
// why, and that showing a value never changes it.

#include "form_test_support.h"

#include "ui/controls/numeric_field_controls.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <optional>

namespace {

// Two edits in a window, so Tab moves the focus on as it does for a user.
struct field_window {
    QWidget window;
    decimal_edit* decimal = new decimal_edit;
    integer_edit* integer = new integer_edit;
    field_window() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(decimal);
        layout->addWidget(integer);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    void enter(QLineEdit& edit, const QString& text) {
        edit.setFocus();
        type_into(edit, text);
        QTest::keyClick(&edit, Qt::Key_Tab);
    }
};

} // namespace

class field_entry_test : public QObject {
    Q_OBJECT

private slots:
    void typed_text_reads_whole_or_not_at_all() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, taken);
        const typed_number typed = read_typed_number(text.toStdString());
        QCOMPARE(typed.value.has_value(), taken);
        if (taken)
            QCOMPARE(*typed.value, value);
        else
            QVERIFY(!typed.problem.empty());
    }
    void typed_text_reads_whole_or_not_at_all_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plain") << "3.25" << 3.25 << true;
        QTest::newRow("grouped thousands") << "1,234.5" << 1234.5 << true;
        QTest::newRow("two groups") << "1,234,567" << 1234567.0 << true;
        QTest::newRow("blanks around") << "  7.25 " << 7.25 << true;
        QTest::newRow("leading point") << ".5" << 0.5 << true;
        QTest::newRow("negative") << "-4" << -4.0 << true;
        QTest::newRow("exact decimal") << "0.0425" << 0.0425 << true;
        QTest::newRow("letters") << "abc" << 0.0 << false;
        QTest::newRow("decimal comma") << "3,25" << 0.0 << false;
        QTest::newRow("two points") << "1.2.3" << 0.0 << false;
        QTest::newRow("number then letters") << "12abc" << 0.0 << false;
        QTest::newRow("group of two") << "12,34" << 0.0 << false;
        QTest::newRow("group of four") << "1,2345" << 0.0 << false;
        QTest::newRow("leading comma") << ",123" << 0.0 << false;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("sign alone") << "-" << 0.0 << false;
        QTest::newRow("exponent") << "1e3" << 0.0 << false;
    }

    void showing_fewer_decimals_keeps_the_value() {
        field_window w;
        w.decimal->write(0.0425, 2);
        QCOMPARE(w.decimal->text(), QString("0.04"));
        QVERIFY(w.decimal->toolTip().contains("0.0425"));
        // Focus passing through without typing changes nothing.
        w.decimal->setFocus();
        QTest::keyClick(w.decimal, Qt::Key_Tab);
        QCOMPARE(w.decimal->read(), 0.0425);
        // A value the text shows exactly needs no tooltip.
        w.decimal->write(2.5, 2);
        QVERIFY(w.decimal->toolTip().isEmpty());
    }

    void an_edit_shows_the_value_used() {
        field_window w;
        w.decimal->write(1.0, 2);
        w.enter(*w.decimal, "1250.5");
        QCOMPARE(w.decimal->text(), QString("1,250.50"));
        QCOMPARE(w.decimal->read(), 1250.5);
        w.enter(*w.decimal, "0.0425");
        QCOMPARE(w.decimal->text(), QString("0.04"));
        QCOMPARE(w.decimal->read(), 0.0425);
        QVERIFY(w.decimal->toolTip().contains("0.0425"));

        w.integer->write(1, true);
        w.enter(*w.integer, "3.9");
        QCOMPARE(w.integer->text(), QString("3"));
        QCOMPARE(w.integer->read(), 3);
    }

    void refused_text_is_marked_and_the_value_stays() {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        field_window w;
        w.decimal->write(3.5, 2);
        QSignalSpy refused(w.decimal, &number_edit::refused);
        w.enter(*w.decimal, text);
        QCOMPARE(w.decimal->read(), 3.5);
        QVERIFY2(w.decimal->refusal().contains(reason), qPrintable(w.decimal->refusal()));
        QVERIFY(w.decimal->toolTip().contains(reason));
        QCOMPARE(refused.count(), 1);
        // The text stays for the user to mend; reading again does not nag.
        QCOMPARE(w.decimal->text(), text);
        w.decimal->read();
        QCOMPARE(refused.count(), 1);
        // A good number clears the mark.
        w.enter(*w.decimal, "4");
        QVERIFY(w.decimal->refusal().isEmpty());
        QCOMPARE(w.decimal->read(), 4.0);
    }
    void refused_text_is_marked_and_the_value_stays_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("letters") << "abc"
                                 << "not a number";
        QTest::newRow("decimal comma") << "3,25"
                                       << "comma may only group thousands";
        QTest::newRow("two points") << "1.2.3"
                                    << "not a number";
        QTest::newRow("empty") << ""
                               << "Type a number";
    }

    void limits_refuse_values_without_meaning() {
        field_window w;
        w.decimal->set_limits(input_limits("The share", input_kind::share));
        w.decimal->write(0.5, 3);
        w.enter(*w.decimal, "1.5");
        QCOMPARE(w.decimal->read(), 0.5);
        QCOMPARE(w.decimal->refusal(), QString("The share cannot be above 1."));
        w.enter(*w.decimal, "-0.1");
        QCOMPARE(w.decimal->refusal(), QString("The share cannot be negative."));
        w.enter(*w.decimal, "1");
        QCOMPARE(w.decimal->read(), 1.0);
    }

    void long_numbers_show_their_beginning() {
        field_window w;
        w.decimal->setFixedWidth(40);
        w.decimal->write(205678995.0, 2);
        QCOMPARE(w.decimal->cursorPosition(), 0);
        w.enter(*w.decimal, "123456789.25");
        QCOMPARE(w.decimal->text(), QString("123,456,789.25"));
        QCOMPARE(w.decimal->cursorPosition(), 0);
    }
};

QTEST_MAIN(field_entry_test)
#include "field_entry_test.moc"
