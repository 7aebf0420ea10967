#pragma once

// The page's side of the presenter, implemented in its script (script/). Strings are UTF-8.
// None throws into the program, so that calls to them are plain calls, not the exception
// machinery's invoke_* through the function table: the waiting ones are then the only calls
// that can suspend the page where the build looks for them (WaitingFunctions.js).
extern "C" {
void web_measure_font(const char* face, int pointSize, double* averageWidth,
                      double* height) noexcept;
void web_create_frame(const char* caption, int width, int height, const char* face, int pointSize,
                      int closeBox) noexcept;
void web_set_caption(const char* caption) noexcept;
// The title bar's icon shown (the page's own) or taken away.
void web_set_icon(int shown) noexcept;
void web_destroy_frame() noexcept;
void web_create_control(int handle, int kind, int left, int top, int width, int height,
                        const char* text, int mnemonicAt, const char* name, int flags,
                        int rowHeight) noexcept;
void web_set_control_text(int handle, const char* text, int mnemonicAt) noexcept;
void web_set_control_state(int handle, int disabled, int hidden) noexcept;
void web_move_control(int handle, int left, int top, int width, int height) noexcept;
void web_focus_control(int handle) noexcept;
void web_set_columns(int handle, int count, const char* const* headings,
                     const int* widths) noexcept;
void web_insert_row(int handle, int row) noexcept;
void web_remove_row(int handle, int row) noexcept;
void web_clear_rows(int handle) noexcept;
void web_set_cell_text(int handle, int row, int column, const char* text, int textBytes) noexcept;
void web_set_row_state(int handle, int row, int checked, int selected, int focused) noexcept;
// A list's rows drawn again in one go (JsSurface::RefillRows writes rows); texts holds the new
// rows' texts, textBytes long.
void web_refill_rows(int handle, const int* rows, const char* texts, int textBytes) noexcept;
// Rows per page (per column in list mode), the top row, whole columns shown.
void web_list_view(int handle, int* view) noexcept;
int web_fitted_width(int handle, int column) noexcept;

// These wait: the modal loop is suspended until the page has something for it.
void web_next_event(void* event) noexcept;
int web_message_box(const char* text, const char* caption, int icon) noexcept;
// Shows that the dialog has ended and waits for the user to start it again; the folder number
// of new data files, or 0 to start in the same folder.
int web_await_restart() noexcept;

void web_end_modal() noexcept;
void web_open_help(const char* path) noexcept;
// The page is ready for input: the start-up is over.
void web_ready() noexcept;
}
