/*
 * Keeps show-or-hide switches for the support windows as strings in the user's registry under the
 * support key: "1" or a missing value reads as on, any other text as off. Each switch is stored
 * under a two-character name made from its tag; the donation window's own switch is named by the
 * product number instead.
 */
#include "support/DonationSwitch.h"

#include "base/TermoraConstants.h"
#include "platform/Registry.h"
#include "platform/UserError.h"

namespace termora::support {
namespace {

QString supportKey() { return QString::fromLatin1(constants::kSupportRegistryKey); }

}  // namespace

QString switchValueName(int tag) {
    // Tags below 10 get a leading zero so every name has two characters: 7 becomes "07" and 42
    // stays "42", while 123 is cut to "12" and so shares a switch with tag 12.
    const QString name = tag < 10 ? QStringLiteral("0") + QString::number(tag) : QString::number(tag);
    return name.left(2);
}

// A switch never written reads as empty and so counts as on; "0" and any other stored text count
// as off.
bool switchIsOn(const QString& storedValue) { return storedValue == u"1" || storedValue.isEmpty(); }

bool donationWindowWanted() {
    // Unlike readShowSwitch, this catches nothing, so a UserError from the registry read reaches
    // the caller.
    return switchIsOn(registry::ReadUserRegString(supportKey(), QString::fromLatin1(constants::kProductNumber)));
}

bool readShowSwitch(int tag) {
    try {
        return switchIsOn(registry::ReadUserRegString(supportKey(), switchValueName(tag)));
    } catch (const UserError&) {
        return true;  // an unreadable value counts as missing
    }
}

void writeShowSwitch(int tag, bool show) {
    // Tag 0 is never stored, so its switch keeps reading as whatever is there, which is on when
    // nothing is.
    if (tag == 0) return;
    try {
        registry::WriteUserRegString(supportKey(), switchValueName(tag),
                                     show ? QStringLiteral("1") : QStringLiteral("0"));
    } catch (const UserError&) {
        // A failed write leaves the old value; the window closes regardless.
    }
}

}  // namespace termora::support
