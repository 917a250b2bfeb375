#pragma once
// The protocol library's own log (notes such as "Created directory: ..."),
// which goes to standard error unless a program says otherwise.
class SnmpLibraryLog {
public:
    // Drops every note of the library, for programs whose standard error
    // carries their own messages only.
    static void silence();
};
