#pragma once

#include <functional>
#include <string>

// What both scanners do without a network.
namespace quor {

class UIController;

// The action that gives up: it leads to the main menu.
std::function<void()> OnNoInternet(UIController& ui);

// Whether there is a network. If not, a popup with that text says so and gives up when it is closed.
bool RequireInternet(UIController& ui, const std::string& textId);

}  // namespace quor
