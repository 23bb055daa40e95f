#pragma once

class QWidget;

// Cuts every connection from the widget's children to the widget. A window
// going away takes the focus from its edits, and their "editing finished"
// must not reach a half-destroyed receiver.
void disconnect_child_signals(QWidget& receiver);
