#pragma once

class QWidget;

// The rating diagnostics of the calculator sheet: the crop pages' rate and
// averages lines and Copy, the whole-farm page's status line, Copy, Test,
// Acreage Loop Test and B Value Dump. Shown unless View > Rating Details
// hides them; the choice holds for every sheet opened after it.
bool rating_details_shown();
void set_rating_details_shown(bool shown);

// Shows or hides the diagnostics found under `root` (a sheet or a page).
void show_rating_details(QWidget& root, bool shown);
