// A status bar, docked by its form to the bottom of the client area: panels side by side, each
// with centred text, and a size grip at the right end.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class TForm;
class TStatusBar;
class TStatusBarDriver;

// A panel of the bar, by its place on it.
class TStatusPanel {
public:
    TStatusPanel(TStatusBar& bar, int index) : Bar(bar), Index(index) {}

    int Width() const;
    // Each panel ends where the widths up to it add up to; the last reaches the bar's end.
    void SetWidth(int width);
    // UTF-8; writing the text it already shows does nothing.
    const std::string& Text() const;
    void SetText(std::string_view text);
    // The widest text the panel shows in use, in UTF-8: the bar's font is never so large that
    // it would not fit whole.
    void SetWidestText(std::string_view text);
    // What the panel is for, shown as its tooltip and told to screen readers; UTF-8.
    void SetHint(std::string_view hint);

private:
    TStatusBar& Bar;
    int Index;
};

class TStatusBar {
public:
    // Owned by its form, and made through TForm::AddStatusBar.
    explicit TStatusBar(TForm& owner);
    ~TStatusBar();
    TStatusBar(const TStatusBar&) = delete;
    TStatusBar& operator=(const TStatusBar&) = delete;

    // In pixels at 96 dots per inch, scaled with the screen's density.
    static constexpr int DefaultHeight = 19;
    void SetHeight(int height);
    TStatusPanel AddPanel();
    TStatusPanel Panel(int index) { return {*this, index}; }
    int PanelCount() const;

    TStatusBarDriver& Driver() const { return *Self; }

private:
    std::unique_ptr<TStatusBarDriver> Self;
};
