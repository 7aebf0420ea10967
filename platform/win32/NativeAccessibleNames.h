#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The names a screen reader says for the dialog's controls, from the template: each control
// with a name is annotated through the system's accessibility services, and a list-view, which
// shows no text of its own, also takes it as its window text for the readers that read that.
namespace native {

void GiveAccessibleNames(const std::vector<HWND>& controls,
                         const std::vector<std::u16string>& names, const std::vector<bool>& isList);
void ForgetAccessibleNames(const std::vector<HWND>& controls,
                           const std::vector<std::u16string>& names);

} // namespace native
