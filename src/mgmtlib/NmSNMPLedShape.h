#pragma once
// A front panel LED: a small rectangle painted in one colour (brush and pen).
#include <QColor>
#include <QWidget>

class NmSNMPLedShape : public QWidget {
    Q_OBJECT
public:
    explicit NmSNMPLedShape(QWidget* parent = nullptr);
    // Windows colour value (0x00BBGGRR).
    void setColor(int windowsColor);
    int color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_color = 0;
};
