/*
 * Builds the developer's log panel, with a scrolling list of entries and buttons to toggle and
 * clear it. Tlog gets BuildEntry as its template and calls it with the list to make a line.
 */
#include "app/screens/screens.h"
#include "ui/screens/developer/tlog.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

// The list keeps this height however long the log grows; the rest scrolls.
constexpr float kListHeight = 240;

TLogEntry& BuildEntry(GameObject& list) {
    const Node row = Label(list, "", kCaption);
    auto& entry = row->AddComponent<TLogEntry>();
    row.As("label", entry.label);
    return entry;
}

}  // namespace

void BuildDeveloperLog(Node canvas) {
    // Starts hidden, with the buttons inside it, so nothing of the log shows until the panel is
    // switched on.
    const Node panel = Column(canvas, kSpaceS).Named("Tlog").Padding(kSpaceS).Align(anchor::kBottom).Hidden();
    auto& tlog = panel->AddComponent<Tlog>();
    tlog.tlogEntryPrefab = BuildEntry;

    // Light, because the entries come in plain colours such as "green".
    const auto [view, list] = ScrollArea(panel);
    view.Height(kListHeight).Background(kText, kRadiusS).As("scrollView", tlog.scrollView);
    list.Padding(kSpaceM).Spacing(kSpaceXS).As("contentList", tlog.contentList);

    const Node buttons = Row(panel, kSpaceS);
    GlassButton(buttons, "bug_report").As("toggleButton", tlog.toggleButton);
    GlassButton(buttons, "clear_all").As("clearButton", tlog.clearButton);
}

}  // namespace quor
