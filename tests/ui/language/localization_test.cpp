/*
 * Checks how texts are looked up, filled in and switched between languages, and that the packaged
 * translations agree with each other. Most tests write a small translation file with Package and
 * must do so before they create a LocalizationService, which reads it. The chosen language is kept
 * in the preferences, so a later service starts with it.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "support/engine_test.h"
#include "ui/language/loc_key_gatherer.h"
#include "ui/language/localization_service.h"
#include "ui/language/localization_text.h"
#include "util/json/document.h"

namespace quor::test {
namespace {

class Localization : public EngineTest {
protected:
    // The folder is switched before FILE_PATH() is asked for, so that the file lands in the test's
    // own folder.
    void Package(std::string_view translations) {
        device.packagedDataPath = dataFolder.Path();
        WriteFileAtomically(LocalizationConfig::FILE_PATH(), translations);
    }
};

TEST_F(Localization, FallsBackToEnglishAndThenToTheId) {
    // "\\n" is read from the JSON as a backslash and an n, which the service then turns into a
    // line break. English steps in for B, which German lacks; C and D are present but empty or
    // null, and show their id instead.
    Package(
        R"({"EN": {"A": "a", "B": "b", "C": "c", "D": "d"}, "DE": {"A": "ä\\n\\tö", "C": "", "D": null}})");
    device.locale = "de_AT.UTF-8";
    const LocalizationService service;
    EXPECT_EQ(engine.preferences.GetString("CurrentLanguage"), "DE");
    const std::pair<std::string, std::string> cases[] = {
        {"A", "ä\n\tö"}, {"B", "b"}, {"C", "C"}, {"D", "D"}, {"E", "E"}};
    for (const auto& [id, text] : cases) EXPECT_EQ(service.GetTranslatedText(id), text);
    // Inserted values are not expanded again: the "{1}" that fills item 0 stays as it is. The
    // format "N2" is ignored, doubled braces become single ones, and items without a value stay
    // untouched.
    EXPECT_EQ(service.GetTranslatedText("{1}{0:N2} {{0}} {2} {x} {", {"{1}", "b"}), "b{1} {0} {2} {x} {");
}

TEST_F(Localization, AnUnusableFileOrPreferenceLeavesItWorking) {
    engine.preferences.SetString("CurrentLanguage", "Klingon");
    // In turn: a language is missing, the tables have the wrong type, the root is no object, and
    // the JSON is cut off. Even the valid English table of the first is not used, so "A" yields
    // its id.
    for (const char* file : {R"({"EN": {"A": "a"}})", R"({"EN": [], "DE": 1})", "[1]", "{"}) {
        Package(file);
        log.Clear();
        const LocalizationService service;
        EXPECT_EQ(service.CurrentLanguage(), Languages::EN);
        EXPECT_EQ(service.GetTranslatedText("A"), "A");
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Contains("No Language Data found!"));
    }
}

TEST_F(Localization, TextsFollowTheLanguageUnlessTheyArePlainOrGone) {
    GameObject& root = scene().CreateObject("root");
    const auto label = [&](const char* id) -> LocalizationText& {
        GameObject& object = root.CreateChild(id);
        object.AddComponent<Text>();
        return object.AddComponent<LocalizationText>(id);
    };
    // The new id replaces "VERSION", which is why the gatherer does not list that one at the end.
    // "CLOSE" keeps its id there although its text is now plain.
    label("VERSION").SetTextID("CURRENT_PROJECT", {"7"});
    label("CLOSE").SetText("CLOSE");
    label("CANCEL").gameObject().Destroy();
    Frames();

    LocalizationService::Instance().ChangeLanguage(Languages::DE);
    EXPECT_EQ(root.Child(0).GetComponent<Text>()->GetText(), "Projekt: 7");
    EXPECT_EQ(root.Child(1).GetComponent<Text>()->GetText(), "CLOSE");
    EXPECT_EQ(LocalizationService().CurrentLanguage(), Languages::DE);

    root.AddComponent<LocKeyGatherer>();
    EXPECT_TRUE(log.Contains("# All-Keys:\n\n\"CURRENT_PROJECT\": \"\",\n\"CLOSE\": \"\",\n"));
}

TEST_F(Localization, ThePackagedLanguagesHaveTheSameIdsAndPlaceholdersOnce) {
    const json::Document document(ReadFile(LocalizationConfig::FILE_PATH()).value());
    std::map<std::string, std::set<std::string>> itemsById[2];
    // Stops after the number, so "{0}" and "{0:N2}" count as the same placeholder.
    const std::regex item(R"(\{\d+)");
    for (const Languages language : kAllLanguages) {
        const json::Node& table = *document.Root().Find(LocalizationUtility::GetLanguageToken(language));
        // The nodes lie one after the other: an id's End() is its text, and the text's End() is
        // the next id.
        for (const json::Node* id = table.First(); id != table.End(); id = id->End()->End()) {
            const std::string text(id->End()->Text());
            const std::set<std::string> items(std::sregex_token_iterator(text.begin(), text.end(), item), {});
            // emplace refuses an id that is already there, which is how a duplicate shows up.
            EXPECT_TRUE(itemsById[int(language)].emplace(id->Text(), items).second && !text.empty())
                << id->Text();
        }
    }
    EXPECT_THAT(itemsById[1], testing::ContainerEq(itemsById[0]));
}

}  // namespace
}  // namespace quor::test
