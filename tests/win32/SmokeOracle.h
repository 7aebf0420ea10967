#pragma once

#include <memory>
#include <string>
#include <vector>

// The same dialog as the program's, headless on the same data files: what the real window
// must show after the same actions. The model is the truth; the screen must agree with it.
class SmokeOracle {
public:
    // Creates the dialog with the data files of this folder.
    explicit SmokeOracle(const std::string& folder);
    ~SmokeOracle();
    SmokeOracle(const SmokeOracle&) = delete;
    SmokeOracle& operator=(const SmokeOracle&) = delete;

    void ToggleCheck(int nListID, int nRow);
    void Press(int nButtonID);
    void Select(int nListID, int nRow);

    [[nodiscard]] int RowCount(int nListID) const;
    [[nodiscard]] std::u16string RowText(int nListID, int nRow, int nColumn) const;
    [[nodiscard]] std::u16string Description() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
