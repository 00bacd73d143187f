// The status bar's members over Qt: each is its driver's.
#include "components/status_bar.h"

#include "components/form.h"
#include "platform/form_driver.h"
#include "platform/status_bar_driver.h"

TStatusBar::TStatusBar(TForm& owner) : Self(std::make_unique<TStatusBarDriver>(&owner.Driver())) {}

// Defaulted here, where TStatusBarDriver is complete and can be deleted. The driver is also a Qt
// child of the form's widget, so the bar must go before that widget, which would otherwise delete
// it too.
TStatusBar::~TStatusBar() = default;

void TStatusBar::SetHeight(int height) {
    Self->SetHeight(height);
}

TStatusPanel TStatusBar::AddPanel() {
    Self->AddPanel();
    // The new panel is the last one, so the first call hands out index 0.
    return Panel(Self->PanelCount() - 1);
}

int TStatusBar::PanelCount() const {
    return Self->PanelCount();
}

int TStatusPanel::Width() const {
    return Bar.Driver().Panel(Index).Width();
}

void TStatusPanel::SetWidth(int width) {
    Bar.Driver().Panel(Index).SetWidth(width);
}

const std::string& TStatusPanel::Text() const {
    // Refers to the driver's own string, so the next SetText with a different text changes it in
    // the caller's hands.
    return Bar.Driver().Panel(Index).Utf8();
}

void TStatusPanel::SetText(std::string_view text) {
    Bar.Driver().Panel(Index).SetText(text);
}

void TStatusPanel::SetWidestText(std::string_view text) {
    Bar.Driver().Panel(Index).SetWidestText(text);
}

void TStatusPanel::SetHint(std::string_view hint) {
    Bar.Driver().Panel(Index).SetHint(hint);
}
