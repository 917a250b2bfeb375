/*
 * Turns a status given as text into an SnmpErrorStatus, taking either its exact name or its
 * number, and gives nothing when neither fits.
 */
#include "sim/SnmpErrorStatus.h"

#include <charconv>
#include <iterator>
#include <utility>

std::optional<SnmpErrorStatus> snmpErrorStatusFromText(std::string_view text)
{
    // Names must match exactly, letter case included; noError has no entry, so "noError" finds
    // nothing.
    static constexpr std::pair<std::string_view, SnmpErrorStatus> names[] = {
        {"tooBig", SnmpErrorStatus::TooBig},
        {"noSuchName", SnmpErrorStatus::NoSuchName},
        {"badValue", SnmpErrorStatus::BadValue},
        {"readOnly", SnmpErrorStatus::ReadOnly},
        {"genErr", SnmpErrorStatus::GenErr},
        {"noAccess", SnmpErrorStatus::NoAccess},
        {"wrongType", SnmpErrorStatus::WrongType},
        {"wrongLength", SnmpErrorStatus::WrongLength},
        {"wrongEncoding", SnmpErrorStatus::WrongEncoding},
        {"wrongValue", SnmpErrorStatus::WrongValue},
        {"noCreation", SnmpErrorStatus::NoCreation},
        {"inconsistentValue", SnmpErrorStatus::InconsistentValue},
        {"resourceUnavailable", SnmpErrorStatus::ResourceUnavailable},
        {"commitFailed", SnmpErrorStatus::CommitFailed},
        {"undoFailed", SnmpErrorStatus::UndoFailed},
        {"authorizationError", SnmpErrorStatus::AuthorizationError},
        {"notWritable", SnmpErrorStatus::NotWritable},
        {"inconsistentName", SnmpErrorStatus::InconsistentName},
    };
    for (const auto& [name, status] : names)
        if (name == text)
            return status;
    // When no name matches, the whole text must parse as one integer from 1 to 18: "14" gives
    // CommitFailed, while "14x", " 14", "0", "-3" and "19" all give nothing.
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size() && number >= 1
        && number <= int(SnmpErrorStatus::InconsistentName))
        return SnmpErrorStatus(number);
    return std::nullopt;
}
