#include "ui/sheet/field_width.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

void fit_width_to_text(QWidget& field, const char* widest_text) {
    const QFontMetrics metrics(field.font());
    // Room for the frame and the text margins of an edit.
    const int padding =
        qobject_cast<QLineEdit*>(&field) != nullptr ? 4 * metrics.averageCharWidth() / 2 + 6 : 4;
    const int width = metrics.horizontalAdvance(QString::fromLatin1(widest_text)) + padding;
    // A figure wider than expected widens its cell rather than losing digits.
    if (qobject_cast<QLabel*>(&field) != nullptr)
        field.setMinimumWidth(width);
    else
        field.setFixedWidth(width);
}
