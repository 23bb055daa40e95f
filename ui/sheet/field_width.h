#pragma once

class QWidget;

// Sizes a field to show its widest expected text in the widget's own font, so
// the pages stay tidy at any scale and font. Labels take it as their least
// width and grow with a longer figure; edits keep it.
void fit_width_to_text(QWidget& field, const char* widest_text);
