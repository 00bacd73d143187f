#include "platform/startup_messages.h"

#include <QMessageLogContext>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

const QString ProgramPrefix = QStringLiteral("graphpen: ");
constexpr char PluginCategory[] = "qt.qpa.plugin";

// Qt's reasons can span lines (the list of available plugins); the user gets the first.
QString FirstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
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
            const QString text = FirstLine(reason.Text);
            if (!text.isEmpty()) {
                line += QStringLiteral(": ") + text;
            }
            break;
        }
    }
    return line;
}

std::vector<StartupMessage> HeldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    HeldMessages.push_back(
        {type, context.category ? std::optional<std::string>(context.category) : std::nullopt,
         text});
    if (type == QtFatalMsg) {
        const QString line = StartupFailureLine(HeldMessages, DisplayEnvironment::Current());
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        // The toolkit is half built: nothing of it can be torn down safely.
        std::_Exit(1);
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
    const QString reason = messages.empty() ? QString() : FirstLine(messages.back().Text);
    return ProgramPrefix + QStringLiteral("no Qt platform could start") +
           (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
}

void HoldStartupMessages() {
    qInstallMessageHandler(HoldMessage);
}

void ReplayStartupMessages() {
    qInstallMessageHandler(nullptr);
    for (const StartupMessage& message : HeldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.Category ? message.Category->c_str() : nullptr);
        qt_message_output(message.Type, context, message.Text);
    }
    HeldMessages.clear();
}
