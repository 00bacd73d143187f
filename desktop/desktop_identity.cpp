#include "desktop/desktop_identity.h"

#include <QApplication>
#include <QIcon>

void ClaimDesktopIdentity() {
    // The installed desktop entry's name: Wayland shells find the entry and icon by the app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.graphpen.graphpen"));
}

void ClaimWindowIcon() {
    // The theme's icon as the package installs it, else the copy built in, as in a build tree.
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("graphpen"), QIcon(QStringLiteral(":/graphpen/graphpen_48.png"))));
}
