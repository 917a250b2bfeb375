/*
 * Counts finished rows and, when the process's standard error is a terminal, rewrites one line
 * with the count at most every IntervalMs; finish clears it once.
 */
#include "vrxctl/VrxctlProgress.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>

#include <cstdio>
#include <unistd.h>

VrxctlProgress::VrxctlProgress(QIODevice& err) : m_err(err), m_terminal(isatty(fileno(stderr)) == 1)
{
    m_clock.start();
}

VrxctlProgress::~VrxctlProgress()
{
    finish();
}

void VrxctlProgress::rowDone()
{
    ++m_rows;
    // The clock restarts at each display, so the first count shows only IntervalMs after
    // construction.
    if (!m_terminal || m_clock.elapsed() < IntervalMs)
        return;
    m_clock.restart();
    m_err.write("\r" + QByteArray::number(m_rows) + " rows read...");
    if (auto* file = dynamic_cast<QFileDevice*>(&m_err))
        file->flush();
    m_shown = true;
}

void VrxctlProgress::finish()
{
    if (!m_shown)
        return;
    m_err.write("\r\033[K");
    if (auto* file = dynamic_cast<QFileDevice*>(&m_err))
        file->flush();
    m_shown = false;
}
