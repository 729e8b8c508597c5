#include "ui/screens/entry/start_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"
#include "platform/engine/engine.h"
#include "platform/widgets/rect_transform.h"

namespace quor {
namespace {

constexpr const char* kSkipPreference = "skipIntro";
// The buttons turn a page as a swipe of this many pixels would.
constexpr float kButtonSwipe = 1000;
constexpr float kBounceRadiansPerSecond = 4;
constexpr double kDarkSeconds = 0.1;

}  // namespace

void StartScreen::Awake() {
    Engine& engine = Engine::Current();
    screenWidth = engine.device.screen.width;
    skipIntro = engine.preferences.HasKey(kSkipPreference);
    showIntroNextTimeToggle->SetOnWithoutNotify(!skipIntro);
    introUiControls->SetActive(!skipIntro);
    if (skipIntro) engine.LoadScene(mainSceneName);
}

void StartScreen::Start() {
    if (skipIntro) return;
    loadUI->SetActive(false);
    blackImage->gameObject().SetActive(true);
    introUI->SetActive(true);
    DrawIndexDots();
    StartRoutine(CoFade());
    AlignTopics();
}

void StartScreen::Update() {
    Engine& engine = Engine::Current();
    if (engine.input.BackPressed()) engine.Quit();
    if (std::exchange(screenWidth, engine.device.screen.width) != screenWidth) AlignTopics();

    if (engine.input.Touches().empty()) return;
    const Touch& touch = engine.input.Touches().front();
    if (touch.phase == TouchPhase::Began) swipeStartPosX = touch.position.x;
    if (touch.phase == TouchPhase::Moved) AdjustPosition(touch.position.x);
    if (touch.phase == TouchPhase::Ended) EndSwipe(touch.position.x);
    // A touch that is called off must not leave the row between two pages.
    if (touch.phase == TouchPhase::Canceled) EndSwipe(swipeStartPosX);
}

void StartScreen::AlignTopics() {
    float index = 0;
    for (GameObject* page : topics->Children()) {
        RectTransform::Of(*page).SetAnchors({index, 0}, {index + 1, 1});
        ++index;
    }
    StopRoutine(bounce);
    topics->transform().SetPosition(RestPosition());
}

void StartScreen::DrawIndexDots() {
    int index = 0;
    for (const GameObject* dot : topicDots->Children())
        Require(dot->GetComponent<Image>()).sprite = index++ == currentTopic ? filledDot : emptyDot;
    nextLabel->SetTextID(currentTopic == totalTopics - 1 ? "INTRO_START" : "INTRO_NEXT");
}

Vector3 StartScreen::RestPosition() const {
    return {screenWidth / 2 - screenWidth * currentTopic, Engine::Current().device.screen.height / 2, 0};
}

void StartScreen::AdjustPosition(float fingerX) {
    dist = swipeStartPosX - fingerX;
    if (totalTopics <= 1) return;
    StopRoutine(bounce);  // it would pull the row from under the finger
    topics->transform().SetPosition(RestPosition() - Vector3(dist, 0, 0));
}

void StartScreen::EndSwipe(float fingerX) {
    dist = swipeStartPosX - fingerX;
    if (dist > 0 && onwards < totalTopics - 1) ++onwards;
    if (dist < 0 && onwards > 0) --onwards;
    Bounce();
}

void StartScreen::Onwards() {
    if (++onwards >= totalTopics) return LoadMain();
    dist = kButtonSwipe;
    Bounce();
}

void StartScreen::TopicSwitchFromButton(int toTopic) {
    onwards = toTopic;
    dist = toTopic > currentTopic ? kButtonSwipe : -kButtonSwipe;
    for (int pages = std::abs(toTopic - currentTopic); pages > 0; --pages) Bounce();
}

void StartScreen::Bounce() {
    StopRoutine(bounce);
    bounce = StartRoutine(CoBounce());
}

// Turns the page at once when the swipe was long enough, and eases the row to where it belongs.
Task<> StartScreen::CoBounce() {
    const Vector3 startPos = topics->transform().Position();
    if (std::abs(dist) > float(screenWidth / 8)) {  // NOLINT(bugprone-integer-division): whole pixels
        currentTopic = std::max(0, std::min(currentTopic + (dist < 0 ? -1 : 1), totalTopics - 1));
        DrawIndexDots();
    }
    const Vector3 endPos = RestPosition();
    for (float t = 0, share = 0; share < 1;) {
        t += Engine::Current().DeltaTime() * kBounceRadiansPerSecond;
        const float sine = std::sin(t);
        share = share > sine || sine > 0.99f ? 1 : sine;
        topics->transform().SetPosition(glm::mix(startPos, endPos, share));
        co_await NextFrame();
    }
}

Task<> StartScreen::CoFade() {
    introUI->hidden = true;  // nothing shows through the overlay yet
    co_await Seconds(kDarkSeconds);
    introUI->hidden = false;
    co_await FadeOverlay(1, 0, logoFadeInDuration);
    if (!skipIntro) co_return;
    co_await Seconds(logoShowDuration);
    co_await FadeOverlay(0, 1, logoFadeOutDuration);
    LoadMain();
}

void StartScreen::LoadMain() {
    Bounce();
    loadUI->SetActive(true);
    Engine::Current().LoadScene(mainSceneName);
}

void StartScreen::OnShowIntroNextTimeButtonClicked(bool value) {
    skipIntro = !value;
    SavePrefs(kSkipPreference, skipIntro);
}

}  // namespace quor
