// A status bar, docked by its form to the bottom of the client area: Qt's status bar with a
// label for each panel, side by side at the panels' own widths, and a size grip at the right
// end.
#pragma once

#include "platform/paced_name.h"

#include <QFont>
#include <QLabel>
#include <QStatusBar>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QSizeGrip;
class TStatusBar;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TStatusPanel : public QLabel {
public:
    explicit TStatusPanel(TStatusBar& bar);

    int Width() const { return PanelWidth; }
    void SetWidth(int width);
    TAlignment Alignment() const { return PanelAlignment; }
    void SetAlignment(TAlignment alignment);
    QString Text() const { return text(); }
    // UTF-8; writing the text it already shows does nothing.
    void SetText(std::string_view text);
    // The widest text the panel shows in use, in UTF-8: the bar's font is never so large that
    // it would not fit whole.
    void SetWidestText(std::string_view text);
    const QString& WidestText() const { return Widest; }
    // What the panel is for, shown as its tooltip and told to screen readers.
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& hint) { setToolTip(hint); }
    // The width the panel's text may take.
    int TextRoom() const;

private:
    TStatusBar& Bar;
    int PanelWidth = 50;
    TAlignment PanelAlignment = taLeftJustify;
    std::string Utf8Text;
    QString Widest;
    PacedName Name{*this};
};

class TStatusBar : public QStatusBar {
public:
    explicit TStatusBar(QWidget* form);

    void SetHeight(int height);
    TStatusPanel& AddPanel();
    TStatusPanel& Panel(int index) { return *Panels[static_cast<std::size_t>(index)]; }
    int PanelCount() const { return static_cast<int>(Panels.size()); }
    // Each panel ends where the widths up to it add up to; the last reaches the bar's end.
    QRect PanelRect(int index) const;

    // The font the texts are drawn in: the desktop's, or the largest size of its family in
    // which every panel's widest text fits.
    const QFont& PanelFont() const { return FittedFont; }
    void FitFont();
    // The panels' widths or the bar's size changed.
    void PlacePanels();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont FittedFont;
    // Owned by the bar as its children.
    std::vector<TStatusPanel*> Panels;
    QSizeGrip* Grip;
};
