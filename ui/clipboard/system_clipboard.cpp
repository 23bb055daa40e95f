/*
 * Hands listing bytes to QClipboard as Latin-1 text and, because Qt reports no status, judges
 * success by reading the text back.
 */
#include "ui/clipboard/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <new>

clipboard_report system_clipboard::put_text(std::string_view text) {
    // Listings are single-byte text: Latin-1 carries every byte unchanged.
    QString content;
    try {
        content = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    } catch (const std::bad_alloc&) {
        return {clipboard_outcome::no_memory, 0};
    }
    // QGuiApplication::clipboard needs an application object, so without one the clipboard counts
    // as not openable.
    if (QGuiApplication::instance() == nullptr) {
        return {clipboard_outcome::cannot_open, 0};
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return {clipboard_outcome::cannot_open, 0};
    }
    clipboard->setText(content, QClipboard::Clipboard);
    // On a mismatch the clipboard is cleared before reporting, so it holds nothing rather than
    // some other text.
    if (clipboard->text(QClipboard::Clipboard) != content) {
        clipboard->clear(QClipboard::Clipboard);
        return {clipboard_outcome::not_taken, 0};
    }
    // The default report: copied, code 0.
    return {};
}
