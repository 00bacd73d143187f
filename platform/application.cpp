#include "platform/application.h"

#include "platform/lost_display.h"

#include <cstdio>
#include <cstdlib>
#include <string>

TApplication Application;

namespace {

// The toolkit reads options such as -platform or -stylesheet from its arguments: it gets the
// program's name only.
int ArgumentCount = 1;
char ProgramName[] = "graphpen";
char* Arguments[] = {ProgramName, nullptr};

struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};
std::vector<HeldMessage> HeldMessages;

// While the toolkit starts, its messages are held back: when no display can be opened the
// user sees one clear line instead of the toolkit's report and a core dump.
void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("graphpen: cannot open a display; set DISPLAY or WAYLAND_DISPLAY\n", stderr);
        std::_Exit(1);
    }
    HeldMessages.push_back({type, context.category ? context.category : "", text});
}

} // namespace

void TApplication::Initialize() {
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
    Toolkit = std::make_unique<QApplication>(ArgumentCount, Arguments);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : HeldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
        qt_message_output(message.Type, context, message.Text);
    }
    HeldMessages.clear();
    EndWhenDisplayIsLost();
}

int TApplication::Run() {
    if (!Forms.empty()) {
        Forms.front()->show();
    }
    const int status = QApplication::exec();
    Forms.clear();
    Toolkit.reset();
    return status;
}
