#pragma once

// The presenter's classes, for headers that only pass them around.
class ButtonWidget;
class DialogMetrics;
class DialogWindow;
class EditWidget;
class ListCtrlModel;
class ListRowDelegate;
class ListSelectionMirror;
class QtPresenter;
class StaticWidget;
class WindowBinding;
