#pragma once
// SSL on the device: its state, the cipher suites it offers and the
// session cache time-out. The cipher suites are one octet whose high four
// bits each enable one suite; the window shows them as four enabled /
// disabled choices and writes the octet back built from them.
#include "windows/TableEditorForm.h"

#include <array>


class TSSLManagementForm : public TableEditorForm {
    Q_OBJECT
public:
    // Descriptor positions of the SSL scalars.
    enum Column { StatusAdmin = 0, CipherSuites = 1, CacheTimeout = 2 };
    static constexpr char SomeItemsEmpty[] = "Some items are empty.";
    // The suites in the order of their bits, 8, 4, 2 and 1 of the high digit.
    static constexpr std::array<const char*, 4> SuiteNames = {"RSA-with-RC4-128-MD5", "RSA-with-3DES-EDE-CBC-SHA",
                                                              "DHE-DSS-with-3DES-EDE-CBC-SHA",
                                                              "RSA-EXPORT-with-RC4-40-MD5"};

    explicit TSSLManagementForm(QWidget* owner = nullptr);
    ~TSSLManagementForm() override;

    QComboBox* cbxSSLVersion = nullptr;
    QLineEdit* edtciphersuites = nullptr; // invisible: the cipher octet as two hexadecimal digits
    QLineEdit* edtCacheTimeOut = nullptr;
    QComboBox* cbxciphersuites1 = nullptr;
    QComboBox* cbxciphersuites2 = nullptr;
    QComboBox* cbxciphersuites3 = nullptr;
    QComboBox* cbxciphersuites4 = nullptr;
    QPushButton* btnGet = nullptr;
    QPushButton* btnSet = nullptr;

    void btnGetClick();
    void btnSetClick();

    // The suites' states from the octet's text (two hexadecimal digits):
    // bit 8, 4, 2, 1 of the first digit; nothing for another text.
    static bool DecodeCiphers(const QString& octetText, std::array<bool, 4>& enabled);
    // The octet's text for these states: one upper-case digit, then "0".
    static QString EncodeCiphers(const std::array<bool, 4>& enabled);

private:
    void FormCreate();
    void ShowCiphers();
    std::array<QComboBox*, 4> SuiteBoxes() const;
};
