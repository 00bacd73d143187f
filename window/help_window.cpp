#include "window/help_window.h"

#include "animation/curve_catalogue.h"
#include "window/caption_bar.h"
#include "window/user_texts.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace {

// The keys the animation steers by, in the order of UserTexts::Keys.
constexpr std::array<char, 6> SteeringKeys{'e', 'r', 'a', 'd', 'w', 's'};

QString HelpHtml(const UserTexts& texts) {
    QString html = QStringLiteral("<p>%1</p><ul>").arg(texts.HelpMenu.toHtmlEscaped());
    for (const animation::CurveEntry& curve : animation::CurveCatalogue) {
        html += QStringLiteral("<li>%1</li>")
                    .arg(QString::fromUtf8(curve.Caption.data(),
                                           static_cast<qsizetype>(curve.Caption.size()))
                             .toHtmlEscaped());
    }
    html += QStringLiteral("</ul><p>%1</p><p>%2</p><table cellspacing=\"4\">")
                .arg(texts.HelpMenuKeys.toHtmlEscaped(), texts.HelpKeys.toHtmlEscaped());
    for (std::size_t i = 0; i < SteeringKeys.size(); ++i) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QChar::fromLatin1(SteeringKeys[i]), texts.Keys[i].toHtmlEscaped());
    }
    html += QStringLiteral("</table><p>%1</p>").arg(texts.HelpClosing.toHtmlEscaped());
    return html;
}

} // namespace

// Framed by the window system, the window would offer minimize and maximize, which a window of
// fixed size has no use for: openbox draws both on every window, whatever its hints ask, and
// Qt 6.4's own decoration on Wayland draws both always (maximize asks the compositor to
// maximize, and the window stays as it is). So it goes without a frame and draws its own
// caption, with a close button only.
HelpWindow::HelpWindow(QWidget* owner, const UserTexts& texts)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(texts.HelpTitle);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* text = new QLabel(HelpHtml(texts), frame);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setObjectName(QStringLiteral("HelpText"));
    auto* inside = new QVBoxLayout(frame);
    inside->addWidget(new CaptionBar(frame, texts.HelpTitle, texts.HelpClose));
    inside->addWidget(text);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
