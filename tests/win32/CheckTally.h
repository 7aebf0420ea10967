// The checks of a test program that drives a Windows program under wine: each one counted as it
// is made, and the sums as the program's last line, which its exit code follows.

#pragma once

#include <cstdio>
#include <string>

class CheckTally {
public:
    enum class Shown { Every, Failures };

    explicit CheckTally(Shown shown) : m_shown(shown) {}

    // Counts a check and says how it went (a failure always); flushed, so that what a test
    // printed is there even when wine ends it.
    bool operator()(bool bOk, const std::string& what) {
        ++(bOk ? m_nPassed : m_nFailed);
        if (!bOk || m_shown == Shown::Every) {
            std::printf("%s: %s\n", bOk ? "ok" : "FAILED", what.c_str());
            std::fflush(stdout);
        }
        return bOk;
    }

    // Prints the sums; the exit code for them.
    [[nodiscard]] int End() const {
        std::printf("%d passed, %d failed\n", m_nPassed, m_nFailed);
        return m_nFailed == 0 ? 0 : 1;
    }

private:
    Shown m_shown;
    int m_nPassed = 0;
    int m_nFailed = 0;
};
