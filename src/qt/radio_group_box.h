// A captioned frame with one radio item per line, spread evenly over its height.
// A title too wide for the frame is drawn elided; title() stays whole.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <vector>

namespace qt {

class RadioGroupBox : public QGroupBox {
    Q_OBJECT
public:
    // Items are shown as plain text: an '&' in them is shown, not taken as a mnemonic.
    RadioGroupBox(const QStringList& items, QWidget* parent = nullptr);

    void setIndex(int index);
    int count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

    // The title as drawn, and where.
    QString shownTitle() const;
    bool elided() const { return shownTitle() != title(); }
    QRect titleRect() const;

signals:
    // The user chose an item (by mouse or keyboard).
    void chosen(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void arrange();

    QButtonGroup group_;
    std::vector<QRadioButton*> buttons_;
};

}  // namespace qt
