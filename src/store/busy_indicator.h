#pragma once

#include <memory>
#include <string>

#include "platform/core/visit.h"
#include "platform/widgets/blend_mode.h"

namespace quor {

class BusyIndicator;

// One job's claim on the busy panel, from showing it to hiding it. The panel tells of the job that
// showed it last: once a later job shows it, or a screen switch takes it away, this job's texts and its
// hiding change nothing, so work that the user left behind cannot clear or overwrite what the panel
// says now. Copies share the claim. An empty hold, or one that outlived its panel, does nothing.
class BusyHold {
public:
    BusyHold() = default;

    bool Holds() const;
    void SetProgress(const std::string& text) const;
    void SetInfo(const std::string& text) const;
    // Hides the panel, and the claim ends.
    void Hide(BlendMode mode) const;
    // Shows the panel for this job again, taking it from whichever job holds it now: for a job that a
    // later visit joins rather than starting it again. Its texts are empty until the job writes them.
    void Renew(BlendMode mode) const;

private:
    friend BusyIndicator;
    struct Claim {
        std::weak_ptr<BusyIndicator* const> panel;
        Visit visit;
    };

    // The panel whoever holds it; Panel only while this job does.
    BusyIndicator* Owner() const;
    BusyIndicator* Panel() const;

    std::shared_ptr<Claim> claim;
};

// The busy panel, as far as the store and the client handler need it: a scene component that jobs
// show through holds. Its texts are plain, not localisation ids, and empty whenever it appears.
class BusyIndicator {
public:
    BusyIndicator() = default;
    // A copy, as of a component copied with its object, is a panel of its own that no job holds yet.
    BusyIndicator(const BusyIndicator&) : BusyIndicator() {}
    BusyIndicator& operator=(const BusyIndicator&) = delete;
    virtual ~BusyIndicator() { *self = nullptr; }

    // Shows the panel for a new job; the holds of all earlier jobs end.
    BusyHold Hold(BlendMode mode);
    // Ends every hold and hides the panel at once: the screen that the jobs were for is gone.
    void Release();
    // A job holds the panel.
    bool IsHeld() const { return holds.IsOpen(); }

protected:
    virtual void Appear(BlendMode mode) = 0;
    virtual void Disappear(BlendMode mode) = 0;
    virtual void WriteProgress(const std::string& text) = 0;
    virtual void WriteInfo(const std::string& text) = 0;

private:
    friend BusyHold;

    // Shows the panel, empty, for a new claim, which ends all earlier ones.
    Visit Take(BlendMode mode);

    Visits holds;
    std::shared_ptr<BusyIndicator*> self = std::make_shared<BusyIndicator*>(this);
};

}  // namespace quor
