#pragma once
// Screen readers learn of a tab strip through Qt's description of it, which
// counts every tab as shown, hidden ones too, so a strip that shows three of
// eleven tabs would be read as eleven. This description holds the tabs a
// person sees: a hidden tab is no part of the strip.

namespace termora {

// From now on every tab strip of the program is described so; calling it
// again changes nothing.
void describeTabStripsByTheirShownTabs();

}  // namespace termora
