#pragma once

#include <string>

#include "ui/panels/kit.h"
#include "ui/screens/forward.h"

// The main scene's screens and panels. Each builder adds one to the canvas and is in a file of its name.
namespace quor {

// Without a host for the trial CMS, the links to it are left out.
MainMenuGUI& BuildMainMenuScreen(kit::Node canvas, const std::string& trialCmsHost);
LanguageGUI& BuildLanguageScreen(kit::Node canvas);
HelpGUI& BuildHelpScreen(kit::Node canvas);
// These three share legal_screens.cpp.
TermsGUI& BuildTermsScreen(kit::Node canvas);
PrivacyGUI& BuildPrivacyScreen(kit::Node canvas);
ImprintGUI& BuildImprintScreen(kit::Node canvas);

MarkerScannerGUI& BuildMarkerScannerScreen(kit::Node canvas);
LocationScannerGUI& BuildLocationScannerScreen(kit::Node canvas);
ArchiveGUI& BuildArchiveScreen(kit::Node canvas);
MarkerTrackerGUI& BuildMarkerTrackerScreen(kit::Node canvas);
GroundPlaneTrackerGUI& BuildGroundPlaneScreen(kit::Node canvas);
RoamviewGUI& BuildRoamviewScreen(kit::Node canvas);

SideMenuPanel& BuildSideMenu(kit::Node canvas);
// One of its entries, and a line between them.
kit::Node SideMenuEntry(kit::Node list, std::string icon, std::string id);
GameObject& BuildSideMenuLine(GameObject& list);
CEContextMenuPanel& BuildContextMenu(kit::Node canvas);
void BuildDeveloperLog(kit::Node canvas);

}  // namespace quor
