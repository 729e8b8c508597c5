#pragma once

#include "ui/language/localization_text.h"
#include "ui/screens/entry/entry_screen.h"

namespace quor {

// The intro: a row of full-screen pages to swipe through. With the preference "skipIntro" it leaves
// for the main scene as soon as it wakes.
class StartScreen final : public EntryScreen {
public:
    void OnContinueButtonClicked() { LoadMain(); }
    // To the next page, and from the last one to the main scene.
    void Onwards();
    void TopicSwitchFromButton(int toTopic);
    void OnShowIntroNextTimeButtonClicked(bool value);

    int totalTopics = 0;
    Handle<GameObject> topics;     // as large as the screen, with one child for each page
    Handle<GameObject> topicDots;  // one child with an image for each page
    Sprite emptyDot, filledDot;
    Handle<LocalizationText> nextLabel;  // reads differently on the last page
    Handle<GameObject> introUI, loadUI;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void AlignTopics();
    void DrawIndexDots();
    // Where the row stands, in pixels, when it shows the current page.
    Vector3 RestPosition() const;
    void AdjustPosition(float fingerX);
    void EndSwipe(float fingerX);
    void Bounce();
    Task<> CoBounce();
    Task<> CoFade();
    void LoadMain();

    int currentTopic = 0;
    int onwards = 0;  // the next button's count of pages, which every swipe moves, however short
    float dist = 0;   // pixels of the swipe, positive towards the next page
    float swipeStartPosX = 0;
    int screenWidth = 0;
    bool skipIntro = false;
    RoutineId bounce = 0;
};

}  // namespace quor
