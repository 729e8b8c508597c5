#pragma once

#include "platform/core/event.h"
#include "platform/engine/component.h"
#include "platform/widgets/pointer_handlers.h"

// Components that turn what happens to their object into events. An object has at most one of each,
// which all its triggers share.
namespace quor {

class OnTapMonoTrigger final : public Component,
                               public PointerDownHandler,
                               public PointerUpHandler,
                               public PointerClickHandler {
public:
    Event<const PointerEventData&> OnTapDown;
    // Both with the seconds since the latest pointer-down.
    Event<const PointerEventData&, float> OnTapUp, OnTap;

private:
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData& pointer) override;
    // The copy has no listeners, and keeps its touches from the objects above as the original does.
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }
    float PressTime() const;

    double downTime = 0;
};

class ClickHandler final : public Component, public PointerClickHandler {
public:
    Event<> OnClick;

private:
    void OnPointerClick(const PointerEventData&) override { OnClick(); }
    std::shared_ptr<Component> Clone() const override { return CopyOf(*this); }
};

class OnLoadMonoTrigger final : public Component {
public:
    Event<> OnLoad;

private:
    void Start() override { OnLoad(); }
};

class OnUpdateMonoTrigger final : public Component {
public:
    Event<> OnNextFrame;

private:
    void Update() override { OnNextFrame(); }
};

class OnFixedUpdateMonoTrigger final : public Component {
public:
    Event<> OnNextFrame;

private:
    void FixedUpdate() override { OnNextFrame(); }
};

class OnUnloadMonoTrigger final : public Component {
public:
    Event<> OnUnload;

private:
    void OnDestroy() override { OnUnload(); }
};

}  // namespace quor
