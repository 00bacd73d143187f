// The desktop matches graphpen's windows to its installed entry and shows its icon: the app id
// is the entry's file name, and the icon comes from the theme when installed, else from the
// copy built into the program.
#include "application/application_driver.h"
#include "desktop/desktop_identity.h"
#include "tests/window/form1_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class DesktopIdentityTest : public QObject {
    Q_OBJECT

private:
    // An icon theme holding a graphpen icon unlike the bundled one: plain green.
    QTemporaryDir ThemeRoot;

    void UseThemes(const QStringList& searchPaths) {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }

private slots:
    void initTestCase() {
        QVERIFY(ThemeRoot.isValid());
        const QString apps = ThemeRoot.filePath(QStringLiteral("hicolor/48x48/apps"));
        QVERIFY(QDir().mkpath(apps));
        QFile index(ThemeRoot.filePath(QStringLiteral("hicolor/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                    "[48x48/apps]\nSize=48\nType=Fixed\n");
        index.close();
        QImage green(48, 48, QImage::Format_RGB32);
        green.fill(Qt::green);
        QVERIFY(green.save(apps + QStringLiteral("/graphpen.png")));
    }

    // First, while the program has no icon yet. Finding it held the first frame back, so the
    // main window claims it once that frame is on the screen, for itself and every later window.
    void mainWindowClaimsTheIconAfterItsFirstFrame() {
        QVERIFY(QApplication::windowIcon().isNull());
        const std::unique_ptr<TForm1> form = CreatedForm1();
        TApplicationDriver::ClaimIconAfterFirstFrame(form->Driver());
        form->Driver().show();
        QVERIFY(QApplication::windowIcon().isNull());
        QVERIFY(QTest::qWaitForWindowExposed(&form->Driver()));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!form->Driver().windowIcon().isNull());
    }

    // A Wayland shell finds the entry, and through it the icon, by the window's app id.
    void appIdNamesTheShippedEntry() {
        ClaimDesktopIdentity();
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 QFileInfo(QStringLiteral(GRAPHPEN_DESKTOP_ENTRY)).fileName());
    }

    void iconComesFromTheThemeWhenInstalled() {
        UseThemes({ThemeRoot.path()});
        ClaimWindowIcon();
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.name(), QStringLiteral("graphpen"));
        QCOMPARE(icon.pixmap(48).toImage().pixelColor(24, 24), QColor(Qt::green));
    }

    void iconFallsBackToTheBundledCopy() {
        QTemporaryDir empty;
        UseThemes({empty.path()});
        ClaimWindowIcon();
        const QImage shown = QApplication::windowIcon().pixmap(48).toImage();
        QVERIFY(!shown.isNull());
        const QImage bundled(QStringLiteral(":/graphpen/graphpen_48.png"));
        QVERIFY(!bundled.isNull());
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 bundled.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(DesktopIdentityTest)
#include "desktop_identity_test.moc"
