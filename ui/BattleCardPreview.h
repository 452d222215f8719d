#pragma once

#include <QDialog>
#include <QImage>

namespace torivane::ui {

// A battle card shown before it goes out: the picture at half its size, with "Copy" and
// "Save…". The window that opens it does the copying and the saving.
class BattleCardPreview : public QDialog {
    Q_OBJECT

public:
    BattleCardPreview(const QImage& card, QWidget* parent);

Q_SIGNALS:
    void copyRequested();
    void saveRequested();
};

} // namespace torivane::ui
