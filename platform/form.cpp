// The form's members over Qt: each is the form's window's, or makes a component in it.
#include "components/form.h"

#include "components/popup_menu.h"
#include "components/status_bar.h"
#include "components/timer.h"
#include "platform/form_driver.h"

// Self must be declared before FormCanvas, because members are built in that order and the canvas
// is taken from the window.
TForm::TForm() : Self(std::make_unique<TFormDriver>(*this)), FormCanvas(Self->Canvas()) {}

TForm::~TForm() = default;

void TForm::SetBounds(int left, int top, int width, int height) {
    Self->SetBounds(left, top, width, height);
}

int TForm::Width() const {
    return Self->Width();
}

int TForm::Height() const {
    return Self->Height();
}

int TForm::ClientWidth() const {
    return Self->ClientWidth();
}

int TForm::ClientHeight() const {
    return Self->ClientHeight();
}

void TForm::SetCaption(std::string_view caption) {
    Self->setWindowTitle(QString::fromUtf8(caption));
}

void TForm::SetColor(TColor color) {
    Self->SetColor(color);
}

TImage* TForm::AddImage() {
    // The list holds owners, not the pictures themselves, so the pointer returned stays good as
    // more are added.
    return FormImages
        .emplace_back(std::make_unique<TImage>([this](const TRect& before, const TRect& after) {
            Self->ImageMoved(ToQRect(before), ToQRect(after));
        }))
        .get();
}

TStatusBar* TForm::AddStatusBar() {
    // Called again, this destroys the earlier bar, and a pointer handed out for it dangles.
    FormStatusBar = std::make_unique<TStatusBar>(*this);
    return FormStatusBar.get();
}

void TForm::Create() {
    // Bars and client size are fitted first, so the handler reads the final layout.
    Self->Create();
    if (OnCreate) {
        OnCreate();
    }
}
