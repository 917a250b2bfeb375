#pragma once
// Enumeration names of a variable's values: (value, name) pairs that turn
// agent values into the words the user sees and back. Three kinds: integer
// values (1), text values (2) and text prefixes (3, the leading part of a
// value text is named).
//
// Static tables are arrays of pairs ended by a pair whose name is null; the
// value of that end pair does not matter, so 0 is a valid enumeration value:
//   inline const NmOptionPair rowStatusPairs[] = {{1, "active"}, ..., {0, nullptr}};
//   inline const NmOptionList rowStatusOptions(rowStatusPairs);
// Declared "inline" in a header, such an object exists once in the program
// however many units include it; objects are built in declaration order when
// the program loads and destroyed at exit in reverse order.
#include <QString>
#include <cstdint>
#include <vector>

struct NmOptionPair {
    std::int32_t value = 0;
    const char* name = nullptr;
};

struct NmOptionTextPair {
    const char* value = nullptr;
    const char* name = nullptr;
};

class NmOptionList {
public:
    enum Kind : std::int32_t { IntegerValues = 1, TextValues = 2, TextPrefixes = 3 };

    struct Entry {
        std::int32_t number = 0; // kind 1
        QString value;           // kinds 2 and 3; decimal of number for kind 1
        QString name;
    };

    explicit NmOptionList(const NmOptionPair* table = nullptr, bool caseSensitive = false);
    NmOptionList(const NmOptionTextPair* table, Kind kind, bool caseSensitive = false);

    void append(const NmOptionPair* table);
    void append(const NmOptionTextPair* table);

    Kind kind() const { return m_kind; }
    bool isCaseSensitive() const { return m_caseSensitive; }
    int count() const { return static_cast<int>(m_entries.size()); }
    // No bounds check: callers stay below count().
    const Entry& at(int i) const { return m_entries[static_cast<std::size_t>(i)]; }

    // First entry whose name equals the text (kinds 1, 2) or is a prefix of
    // it (kind 3); -1 if none.
    int indexOfName(const QString& text) const;
    // Kind 1: first entry with the integer of the text ("(NULL)" and texts
    // that are no decimal integer find nothing); kind 2: first entry whose
    // value equals the text; kind 3: whose value is a prefix of it; -1 if none.
    int indexOfValue(const QString& text) const;

    // The name of a value text; the text unchanged when no entry matches.
    // Kind 3 replaces only the leading value part.
    QString valueToName(const QString& text) const;
    // The value text of a name; the text unchanged when no entry matches.
    QString nameToValue(const QString& text) const;

    // Position by name, else by value: how a control selects from a text
    // that may hold either.
    int indexOfNameOrValue(const QString& text) const;

private:
    bool equal(const QString& a, const QString& b) const;
    bool isPrefix(const QString& prefix, const QString& text) const;

    Kind m_kind = IntegerValues;
    bool m_caseSensitive = false;
    std::vector<Entry> m_entries;
};
