/*
 * Settles what this start asks for, then either hands the request to the running Termora and
 * returns 0 or 1, or becomes the running one itself. As the running one it serves later starts,
 * makes the first window and runs the event loop. The request is settled before the session is
 * claimed, so the selection is read once on either path.
 */
#include "app/Launch.h"

#include "app/CommandLine.h"
#include "app/LookupRouter.h"
#include "app/LookupServer.h"
#include "app/SelectionTerm.h"
#include "app/SingleInstance.h"
#include "app/TSAFrm.h"
#include "platform/ClipboardReader.h"
#include "platform/Dialogs.h"
#include "platform/StandardError.h"
#include "platform/UserError.h"

#include <QApplication>
#include <QTimer>

namespace termora::launch {
namespace {

// A later start: the running Termora takes the request; 1 when it does not.
int handOver(const QString& socketPath, const instance::Request& request) {
    instance::Answer answer;
    try {
        // A failure the hand-over reports as a UserError becomes one line on standard error and
        // exit code 1.
        answer = instance::handOver(socketPath, request, kHandOverTimeLimit);
    } catch (const UserError& error) {
        tellOnStandardError("termora", error.text().toStdString());
        return 1;
    }
    if (!answer.ok) {
        tellOnStandardError("termora", "the running Termora refused the request: " + answer.error.toStdString());
        return 1;
    }
    return 0;
}

}  // namespace

instance::Request requestFor(const CommandLine& commandLine) {
    using Kind = instance::Request::Kind;
    // A term given on the command line wins over the selection.
    if (commandLine.term) return {Kind::Lookup, QString::fromStdString(*commandLine.term), {}};
    if (commandLine.selection) {
        const QString selected = selectedText();
        // A selection of several lines or many words is explained; otherwise its first line is
        // looked up, and an empty one falls back to Show.
        if (isPassage(selected)) return {Kind::Explain, passageFromSelection(selected), {}};
        const QString term = termFromSelection(selected);
        if (!term.isEmpty()) return {Kind::Lookup, term, {}};
    }
    return {Kind::Show, {}, {}};
}

int start(const CommandLine& commandLine) {
    const instance::Request request = requestFor(commandLine);
    instance::Claim claim = instance::claimSession();
    // Alone means no later start can reach this window; the window still opens, and the problem is
    // told on standard error and in a dialog.
    if (claim.role == instance::Claim::Role::Later) return handOver(claim.socketPath, request);
    const bool alone = claim.role == instance::Claim::Role::Alone;
    if (alone) {
        tellOnStandardError("termora", "later starts cannot reach this window: " + claim.problem.toStdString());
    }
    LookupRouter router;
    std::unique_ptr<instance::LookupServer> server;
    if (claim.listener) {
        // Listening before the window is made: a later start never opens a
        // second one, and what it asks for meanwhile waits for the window.
        server = std::make_unique<instance::LookupServer>(
            std::move(claim.listener), [&router](const instance::Request& later) { return router.answer(later); });
    }
    // The request is answered before any window exists, so the router keeps it waiting, and
    // setFirstWindow carries it out.
    router.answer(request);
    TSAFrm window;
    window.show();
    router.setFirstWindow(&window);
    // Said in the window too, where a start from the desktop's menu is seen.
    if (alone) {
        // Queued for the event loop, so the warning opens once exec runs and the window is already
        // shown.
        QTimer::singleShot(0, &window, [&window, problem = claim.problem] {
            dialogs().message(&window,
                              QStringLiteral("Later starts of Termora cannot reach this window, so each of them opens "
                                             "a window of its own:\r") +
                                  problem,
                              Dialogs::Kind::Warning);
        });
    }
    // The router and the server are locals, so they live exactly as long as the loop runs.
    return QApplication::exec();
}

}  // namespace termora::launch
