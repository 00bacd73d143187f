# The Debian package: `cpack -G DEB` in a build tree makes graphpen_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME graphpen)
set(CPACK_PACKAGE_VENDOR "${GRAPHPEN_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${GRAPHPEN_PUBLISHER} <graphpen@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pen that draws the graph of a function")
# Lines of the extended description, wrapped within 80 columns as Debian wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "graphpen animates the drawing of function graphs: a picture of a ballpoint pen"
    "travels along the graph of a function picked from a right-click menu and leaves"
    "one dot per step. Near the right edge the window is wiped and the pen starts"
    "over. Keys make the pen slower or faster and nudge it.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/graphpen/graphpen")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CPACK_PACKAGE_HOMEPAGE_URL}")
# dpkg-shlibdeps finds the Qt 6 libraries the binary links; on Debian 12 libqt6gui6 also
# carries the xcb platform plugin. The status bar needs a font with Cyrillic glyphs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt uses Wayland natively when WAYLAND_DISPLAY is set and this plugin is there; without it,
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
