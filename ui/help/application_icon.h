#pragma once

#include <QIcon>

// The program's own icon, in every size the desktop installs, from the
// resources: for the main window, the document windows and the About box.
QIcon application_icon();
