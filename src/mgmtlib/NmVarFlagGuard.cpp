/*
 * Snapshots every descriptor's flags when constructed, then lets callers exclude, re-include or
 * choose positions for a send, always rewriting from that snapshot; the destructor writes the
 * snapshot back. Each method stops at the shorter of the live list and the snapshot, so
 * descriptors added later are never touched.
 */
#include "mgmtlib/NmVarFlagGuard.h"

#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarList.h"

#include <algorithm>

NmVarFlagGuard::NmVarFlagGuard(NmSNMPVarList& list) : m_list(list)
{
    m_saved.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i)
        m_saved.push_back(list[i].flags);
}

NmVarFlagGuard::~NmVarFlagGuard()
{
    restore();
}

bool NmVarFlagGuard::inRange(int position) const
{
    return position >= 0 && position < std::min(m_list.count(), static_cast<int>(m_saved.size()));
}

void NmVarFlagGuard::exclude(std::initializer_list<int> positions)
{
    for (int position : positions)
        if (inRange(position))
            m_list[position].flags = NmVarFlag::Excluded;
}

void NmVarFlagGuard::include(std::initializer_list<int> positions)
{
    for (int position : positions)
        if (inRange(position))
            m_list[position].flags = m_saved[static_cast<std::size_t>(position)];
}

void NmVarFlagGuard::sendOnly(std::initializer_list<int> positions)
{
    const int count = std::min(m_list.count(), static_cast<int>(m_saved.size()));
    for (int i = 0; i < count; ++i) {
        const std::uint32_t saved = m_saved[static_cast<std::size_t>(i)];
        // Index columns and columns not writable at construction are skipped, so they keep their
        // current flags; one excluded earlier stays excluded.
        if ((saved & NmVarFlag::Index) != 0 || (saved & NmVarFlag::Writable) == 0)
            continue;
        const bool wanted = std::find(positions.begin(), positions.end(), i) != positions.end();
        m_list[i].flags = wanted ? saved : std::uint32_t(NmVarFlag::Excluded);
    }
}

void NmVarFlagGuard::restore()
{
    const int count = std::min(m_list.count(), static_cast<int>(m_saved.size()));
    for (int i = 0; i < count; ++i)
        m_list[i].flags = m_saved[static_cast<std::size_t>(i)];
}

std::uint32_t NmVarFlagGuard::savedFlags(int position) const
{
    // Positions outside the snapshot give 0 rather than failing; one beyond the live list but
    // inside the snapshot still gives its saved flags.
    return position >= 0 && position < static_cast<int>(m_saved.size()) ? m_saved[static_cast<std::size_t>(position)]
                                                                          : 0;
}
