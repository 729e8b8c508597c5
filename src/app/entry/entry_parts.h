#pragma once

#include <functional>
#include <string>

#include "ui/panels/kit.h"
#include "ui/screens/entry/entry_screen.h"
#include "ui/screens/entry/log_in_screen.h"

// What the intro and the login scene are built from.
namespace quor {

// A camera, an event system and the canvas, which it returns.
kit::Node EntryCanvas(Scene& scene, std::string name);
// The screen's `blackImage`; it is switched off.
kit::Node FadeOverlay(kit::Node canvas, EntryScreen& screen, Color color);
// Covers the canvas with a spinner on the way to the main scene; it is switched off.
kit::Node OpeningNote(kit::Node canvas);
// Runs `action` at a tap on the node's button, for as long as `owner` lives.
kit::Node OnTap(kit::Node button, Component& owner, std::function<void()> action);

// The login scene's panels, each in a file of its name.
void BuildLoginPanel(kit::Node canvas, LogInScreen& screen);
void BuildRegisterPanels(kit::Node canvas, LogInScreen& screen);
void BuildScanView(kit::Node canvas, LogInScreen& screen);

// A page over the login screen, with a back button, a headline and a line of explanation, whose ids
// begin with `id`. Returns the column for its fields.
kit::Node FormPage(kit::Node panel, const std::string& id, Component& owner, std::function<void()> onBack);
// A banner that shows only while its text is not empty.
kit::Node FormError(kit::Node form);

}  // namespace quor
