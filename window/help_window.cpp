#include "window/help_window.h"

#include "animation/curve_catalogue.h"
#include "window/user_texts.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>

namespace {

// The keys the animation steers by, in the order of UserTexts::Keys.
constexpr std::array<char, 6> SteeringKeys{'e', 'r', 'a', 'd', 'w', 's'};

QString HelpHtml(const UserTexts& texts) {
    QString html = QStringLiteral("<p>%1</p><ul>").arg(texts.HelpMenu.toHtmlEscaped());
    for (const animation::CurveEntry& curve : animation::CurveCatalogue) {
        html += QStringLiteral("<li>%1</li>").arg(QString::fromUtf8(curve.Caption).toHtmlEscaped());
    }
    html += QStringLiteral("</ul><p>%1</p><p>%2</p><table cellspacing=\"4\">")
                .arg(texts.HelpMenuKeys.toHtmlEscaped(), texts.HelpKeys.toHtmlEscaped());
    for (std::size_t i = 0; i < SteeringKeys.size(); ++i) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QChar::fromLatin1(SteeringKeys[i]), texts.Keys[i].toHtmlEscaped());
    }
    html += QStringLiteral("</table><p>%1</p><p>%2</p>")
                .arg(texts.LatinLayout.toHtmlEscaped(), texts.HelpClosing.toHtmlEscaped());
    return html;
}

} // namespace

// The desktop frames it, and openbox or Qt's own decoration on Wayland show minimize and
// maximize whatever its hints ask; so it can be resized, and its text wraps to the width it is
// given and scrolls when the window is shorter than it.
HelpWindow::HelpWindow(QWidget* owner, const UserTexts& texts) : QDialog(owner) {
    setWindowTitle(texts.HelpTitle);
    auto* text = new QLabel(HelpHtml(texts));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(text);
    (new QVBoxLayout(this))->addWidget(scroll);
}
