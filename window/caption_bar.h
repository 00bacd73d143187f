// The title strip of a window that the window system does not frame: its title, a close
// button, and a press anywhere else on it that hands the window to the window system to move.
#pragma once

#include <QWidget>

class CaptionBar : public QWidget {
public:
    CaptionBar(QWidget* owner, const QString& title, const QString& closeName);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
