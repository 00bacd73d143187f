#include "desktop/desktop_identity.h"

#include <QApplication>
#include <QIcon>

void ClaimDesktopIdentity() {
    // The name of the installed desktop entry, without ".desktop": Wayland shells match the
    // window's app id against it to find the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.graphpen.graphpen"));
}

void ClaimWindowIcon() {
    // The icon theme's graphpen icon as the desktop installs it; the copy built into the
    // program when none is installed, as in a build tree.
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("graphpen"), QIcon(QStringLiteral(":/graphpen/graphpen_48.png"))));
}
