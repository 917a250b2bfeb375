#pragma once
// The count of rows read so far, on standard error while a long read goes
// on - only when standard error is a terminal, so scripts and logs never
// see it. The line is rewritten in place a few times a second and cleared
// at the end.
#include <QElapsedTimer>

class QIODevice;

class VrxctlProgress {
public:
    explicit VrxctlProgress(QIODevice& err);
    ~VrxctlProgress();
    VrxctlProgress(const VrxctlProgress&) = delete;
    VrxctlProgress& operator=(const VrxctlProgress&) = delete;

    void rowDone();
    // Clears the line (once); the destructor does it too.
    void finish();

private:
    static constexpr int IntervalMs = 250;

    QIODevice& m_err;
    bool m_terminal = false;
    bool m_shown = false;
    long long m_rows = 0;
    QElapsedTimer m_clock;
};
