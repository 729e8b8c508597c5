#pragma once

#include <functional>

#include "platform/engine/forward.h"

namespace quor {

class ArchiveGUI;
class CEContextMenuPanel;
class CEGroupListItem;
class ContentEntryListItem;
class GroundPlaneTrackerGUI;
class HelloARCore;
class HelpGUI;
class ImprintGUI;
class LanguageGUI;
class LocationScannerGUI;
class MainMenuGUI;
class MarkerScannerGUI;
class MarkerTrackerGUI;
class PrivacyGUI;
class RoamviewGUI;
class SideMenuPanel;
class TermsGUI;
class UIController;

// Builds one item at the end of a list.
template <class Item>
using Prefab = std::function<Item&(GameObject& list)>;

}  // namespace quor
