#pragma once

#include <QPoint>

class QMdiArea;
class QMdiSubWindow;

// Where a document window that is being opened goes: one title bar's height
// down and right of the window opened before it, so no title hides another;
// back at the top left once too little of it would be in view.
QPoint cascade_position(const QMdiArea& area, const QMdiSubWindow& opening);
