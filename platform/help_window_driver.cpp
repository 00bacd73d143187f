#include "platform/help_window_driver.h"

#include "components/form.h"
#include "components/help_window.h"
#include "platform/form_driver.h"
#include "platform/x11_window.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QString Escaped(const std::string& text) {
    return QString::fromUtf8(text).toHtmlEscaped();
}

QString Html(const THelpPage& page) {
    QString html;
    for (const THelpBlock& block : page.Blocks) {
        html += QStringLiteral("<p>%1</p>").arg(Escaped(block.Text));
        if (!block.Items.empty()) {
            html += QStringLiteral("<ul>");
            for (const std::string& item : block.Items) {
                html += QStringLiteral("<li>%1</li>").arg(Escaped(item));
            }
            html += QStringLiteral("</ul>");
        }
        if (!block.Keys.empty()) {
            html += QStringLiteral("<table cellspacing=\"4\">");
            for (const auto& [key, meaning] : block.Keys) {
                html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                            .arg(Escaped(key), Escaped(meaning));
            }
            html += QStringLiteral("</table>");
        }
    }
    return html;
}

// The desktop frames it, and openbox or Qt's own decoration on Wayland show minimize and
// maximize whatever its hints ask; so it can be resized, and its text wraps to the width it is
// given and scrolls when the window is shorter than it.
QDialog* MadeHelpWindow(QWidget& owner, const THelpPage& page) {
    auto* window = new QDialog(&owner);
    window->setWindowTitle(QString::fromUtf8(page.Title));
    auto* text = new QLabel(Html(page));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(text);
    (new QVBoxLayout(window))->addWidget(scroll);
    return window;
}

} // namespace

// A help window is made anew only once it cannot come back: closed, or destroyed by another
// program, which Qt never shows again. One shown but not yet mapped is kept: made anew, a
// second F1 in quick succession flashed the first on the screen and took it away.
void THelpWindowDriver::Show(const THelpPage& page) {
    if (Window == nullptr || Window->isHidden() || DestroyedOnX11(*Window)) {
        delete Window;
        Window = MadeHelpWindow(Owner, page);
        Window->show();
    } else if (Window->isMinimized()) {
        Window->setWindowState(Window->windowState() & ~Qt::WindowMinimized);
    }
    Window->raise();
    Window->activateWindow();
}

THelpWindow::THelpWindow(TForm& owner)
    : Self(std::make_unique<THelpWindowDriver>(owner.Driver())) {}

THelpWindow::~THelpWindow() = default;

void THelpWindow::Show(const THelpPage& page) {
    Self->Show(page);
}
