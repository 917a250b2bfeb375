#pragma once
// A list-view row that sorts as an administrator reads its texts: runs of
// digits compare as numbers (so 10 follows 9, an address 10.0.0.9 comes
// before 10.0.0.10, and a port list 2,5 before 10-12), the rest without
// regard to case; a MAC address (six hex octets) compares by its octets.
#include <QTreeWidgetItem>

#include <string>

class NmWidgetListItem : public QTreeWidgetItem {
public:
    static constexpr int ItemType = QTreeWidgetItem::UserType + 1;
    explicit NmWidgetListItem(const QStringList& texts) : QTreeWidgetItem(texts, ItemType) {}

    // Two rows that both have a place in a computed order compare by it
    // (a sort of many rows computes the order once, comparing each text
    // without copying it); otherwise by the sort column's texts.
    bool operator<(const QTreeWidgetItem& other) const override;
    void SetPlace(int place) { m_place = place; }
    int Place() const { return m_place; }
    // Negative, zero or positive as a sorts before, with or after b.
    static int Compare(QStringView a, QStringView b);
    // Compare's order as a key that compares with plain <, made once a text
    // when many rows are sorted. Texts that are all MAC addresses (asMac)
    // or none of them: equal MAC keys are equal rows, other equal keys are
    // ordered by the exact texts, as Compare does.
    static std::u32string SortKey(QStringView text, bool asMac);
    static bool IsMacAddress(QStringView text);

private:
    int m_place = -1;
};
