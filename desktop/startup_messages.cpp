#include "desktop/startup_messages.h"

#include "desktop/standard_error_capture.h"

#include <QGuiApplication>
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

const QString ProgramPrefix = QStringLiteral("graphpen: ");
constexpr char PluginCategory[] = "qt.qpa.plugin";

// Qt's reasons can span lines (the list of available plugins), and what Xlib writes ends in a
// blank one; the user gets the first line that says something.
QString FirstLine(const QString& text) {
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (QString trimmed = line.trimmed(); !trimmed.isEmpty()) {
            return trimmed;
        }
    }
    return {};
}

// What a message says, followed by what was written straight to the standard error just before
// it: the X server's reason for refusing the connection that Qt reports.
QString ReasonOf(const StartupMessage& message) {
    QString reason = FirstLine(message.Text);
    const QString written = FirstLine(QString::fromLocal8Bit(message.Written));
    if (!reason.isEmpty() && !written.isEmpty()) {
        reason += QStringLiteral(" (%1)").arg(written);
    }
    return reason;
}

QString WithReason(QString line, const QString& reason) {
    if (!reason.isEmpty()) {
        line += QStringLiteral(": ") + reason;
    }
    return line;
}

QString NotInstalledLine(const QString& plugin) {
    QString line = ProgramPrefix +
                   QStringLiteral("the Qt platform plugin \"%1\" is not installed").arg(plugin);
    if (plugin.startsWith(QLatin1String("wayland"))) {
        line += QStringLiteral("; install the Debian package qt6-wayland");
    }
    return line;
}

// The platform's own reason is the last thing said before the plugin loader gave up on it.
QString CouldNotStartLine(const QString& plugin, const std::vector<StartupMessage>& messages,
                          std::size_t loaderMessage) {
    QString line = ProgramPrefix + QStringLiteral("the %1 platform could not start").arg(plugin);
    for (std::size_t i = loaderMessage; i-- > 0;) {
        const StartupMessage& reason = messages[i];
        if (reason.Type != QtFatalMsg && reason.Category != PluginCategory) {
            return WithReason(line, ReasonOf(reason));
        }
    }
    return line;
}

// A platform that finds no screen says why, then sums that up under its own name ("linuxfb:
// Failed to initialize screen"): the reason is what it said before the summary.
QString NoScreenLine(const QString& platform, const std::vector<StartupMessage>& messages) {
    QString line = ProgramPrefix + QStringLiteral("the %1 platform found no screen").arg(platform);
    const QString ownName = platform + QStringLiteral(": ");
    const auto summary =
        std::find_if(messages.begin(), messages.end(), [&](const StartupMessage& message) {
            return message.Text.startsWith(ownName);
        });
    if (summary == messages.end()) {
        return line;
    }
    return WithReason(line, summary == messages.begin()
                                ? FirstLine(summary->Text.mid(ownName.size()))
                                : ReasonOf(*std::prev(summary)));
}

std::mutex Holding;
std::vector<StartupMessage> HeldMessages;
std::optional<StandardErrorCapture> Capture;

void Write(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

// The user gets the line alone, on the standard error as it was before holding.
[[noreturn]] void EndStartup(const QString& line) {
    Capture->Release();
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // After a failure inside it the toolkit is half built: nothing of it can be torn down safely.
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(Holding);
    // Said on another thread while holding ended: it goes where the messages go from now on.
    if (!Capture) {
        qt_message_output(type, context, text);
        return;
    }
    HeldMessages.push_back(
        {type, context.category ? std::optional<std::string>(context.category) : std::nullopt, text,
         Capture->TakeWritten()});
    if (type == QtFatalMsg) {
        EndStartup(StartupFailureLine(HeldMessages, DisplayEnvironment::Current()));
    }
}

} // namespace

DisplayEnvironment DisplayEnvironment::Current() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

QString StartupFailureLine(const std::vector<StartupMessage>& messages,
                           const DisplayEnvironment& environment) {
    if (environment.Platform.isEmpty() && environment.X11Display.isEmpty() &&
        environment.WaylandDisplay.isEmpty()) {
        return ProgramPrefix +
               QStringLiteral("cannot open a display; set DISPLAY or WAYLAND_DISPLAY");
    }
    static const QRegularExpression notFound(
        QStringLiteral(R"re(^Could not find the Qt platform plugin "([^"]*)")re"));
    static const QRegularExpression notLoaded(
        QStringLiteral(R"re(^Could not load the Qt platform plugin "([^"]*)")re"));
    // With a list of platforms to try, the last one tried is the one that failed last.
    for (std::size_t i = messages.size(); i-- > 0;) {
        if (messages[i].Category != PluginCategory) {
            continue;
        }
        if (const auto match = notFound.match(messages[i].Text); match.hasMatch()) {
            return NotInstalledLine(match.captured(1));
        }
        if (const auto match = notLoaded.match(messages[i].Text); match.hasMatch()) {
            return CouldNotStartLine(match.captured(1), messages, i);
        }
    }
    return WithReason(ProgramPrefix + QStringLiteral("no Qt platform could start"),
                      messages.empty() ? QString() : FirstLine(messages.back().Text));
}

QString UnusableScreenLine(const QString& platform, std::optional<int> depth,
                           const std::vector<StartupMessage>& messages) {
    if (!depth) {
        return NoScreenLine(platform, messages);
    }
    if (*depth < MinimumColourDepth) {
        return ProgramPrefix + QStringLiteral("the display's colour depth %1 is too low; %2 or "
                                              "more is needed")
                                   .arg(*depth)
                                   .arg(MinimumColourDepth);
    }
    return {};
}

void HoldStartupMessages() {
    Capture.emplace();
    qInstallMessageHandler(HoldMessage);
}

void RequireUsableScreen() {
    const std::lock_guard lock(Holding);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QString line = UnusableScreenLine(
        QGuiApplication::platformName(),
        screen ? std::optional<int>(screen->depth()) : std::nullopt, HeldMessages);
    if (!line.isEmpty()) {
        EndStartup(line);
    }
}

void ReplayStartupMessages() {
    qInstallMessageHandler(nullptr);
    const std::lock_guard lock(Holding);
    const QByteArray rest = Capture->Release();
    Capture.reset();
    for (const StartupMessage& message : HeldMessages) {
        Write(message.Written);
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.Category ? message.Category->c_str() : nullptr);
        qt_message_output(message.Type, context, message.Text);
    }
    Write(rest);
    HeldMessages.clear();
}
