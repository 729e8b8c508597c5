#pragma once

#include "platform/widgets/blend_mode.h"
#include "platform/widgets/canvas_group.h"

namespace quor {

// What owns a scene's screens and panels; the base of the UIController.
class GUIOwner : public Component {};

// Base of the screens and the shared panels: shows and hides its object, at once or in a fade of a
// third of a second during which its controls are locked.
class BaseGUI : public Component {
public:
    // Finds the controller and hides the object. Without a controller it logs an error and stays
    // uninitialised.
    virtual void Init();
    virtual void Show(BlendMode mode);
    virtual void Hide(BlendMode mode);
    // For a panel whose screen the user leaves: hides it at once, unless it is already fading out, as a
    // popup does once it has been answered.
    void Dismiss();

    bool initialized = false;

protected:
    // The controller as the class that it is; throws NullReferenceError before Init.
    template <class Controller>
    Controller& ControllerAs() const {
        return dynamic_cast<Controller&>(*uiController);
    }

    // The last call was Show, not Hide: a panel that fades out is no longer showing.
    bool IsShowing() const { return showing; }

    Handle<GUIOwner> uiController;

private:
    CanvasGroup& canvasGroup() const;
    void ApplySafeArea();
    void StartBlend(bool in);
    Task<> Blend(bool in);

    RoutineId coBlend = 0;
    Rect LastSafeArea;
    bool showing = false;
};

}  // namespace quor
