#pragma once

#include <QString>

// The data notes installed with the program (where the built-in tables come
// from, the file formats); empty when the program runs uninstalled.
QString installed_data_notes();
