#pragma once

#include "CWnd.h"

#include <QWidget>

class DialogMetrics;
class QFrame;

// What every control widget takes from its window's state: where it stands, whether it shows,
// takes input and is reached by Tab, and the edge its extended style asks for.
void followWindowPlacement(QWidget& widget, const CWnd& wnd, const DialogMetrics& metrics);
[[nodiscard]] Qt::FocusPolicy focusPolicyFor(const CWnd& wnd);
void applyWindowEdge(QFrame& frame, const CWnd& wnd);
