/*
 * Checks how puzzle solutions advance as content entries are shown, and how that progress is
 * stored and restored. A test downloads puzzles, shows entries by letter and compares one result
 * letter per solution. New services are made on the same project folder, so what they know of
 * earlier steps comes from the files there.
 */
#include "features/puzzles/puzzle_service.h"

#include "platform/core/files.h"
#include "support/cms/cms_test.h"
#include "util/json/json_serializer.h"

namespace quor::test {
namespace {

using testing::ElementsAre;

// The entries "A", "B" and "C" are its pieces "a", "b" and "c".
Puzzle PuzzleWith(std::string id, const std::vector<std::string>& logics) {
    Puzzle puzzle{._id = std::move(id), .contentEntries = {{"A", "a"}, {"B", "b"}, {"C", "c"}}};
    // Each string becomes a solution of its own, listing piece names separated by commas.
    for (const std::string& logic : logics) puzzle.solutions.push_back({logic});
    return puzzle;
}

class PuzzleServiceTest : public CmsTest {
protected:
    PuzzleServiceTest() { NewService(); }

    void NewService() {
        // Replaces the handle with a fresh component that shares only the client, and so the
        // stored files, with the one before.
        service = scene().CreateObject("Puzzles").AddComponent<PuzzleService>();
        service->Init(*client);
    }
    void Download(const std::vector<Puzzle>& puzzles) {
        cms.Put("puzzles.json", ToJson(puzzles));
        Await(service->GetPuzzles());
    }
    // A letter for each result: failed, in progress, solved.
    std::string Show(std::string_view entries) {
        std::string letters;
        for (const char entry : entries) {
            for (const auto& result : service->CheckContentEntry({entry}))
                letters += "-FPS"[int(result.first)];
        }
        return letters;
    }
    std::vector<std::string> Stored() const {
        std::vector<std::string> states;
        const std::string text = ReadFile(client->ProjectFolderPath() + "puzzleState.json").value();
        for (const auto& state : FromJson<std::vector<SolutionStateData>>(text))
            states.push_back(
                fmt::format("{} {} {}", state.puzzleId, state.solutionIndex, state.solutionState));
        return states;
    }

    Handle<PuzzleService> service;
};

TEST_F(PuzzleServiceTest, FollowsTheOrderOfASolution) {
    // A wrong piece throws the progress away, so in "ACAB" C fails and the second A starts again.
    // In "AAB" the repeated A fails without counting as a new start, so B fails too. Empty parts
    // are skipped, blanks are not trimmed, and an entry outside the puzzle, such as X, gives no
    // letter.
    const struct {
        const char *logic, *shown, *results;
    } cases[] = {{"a,b,c", "ABCABC", "PPSPPS"},
                 {"a,b", "ACAB", "PFPS"},
                 {"a,b", "AAB", "PFF"},
                 {",a,,b,", "AXB", "PS"},
                 {"a, b", "AB", "PF"},
                 {"A", "A", "F"},
                 {"a", "AA", "SS"},
                 {"", "A", "F"}};
    for (const auto& [logic, shown, results] : cases) {
        Download({PuzzleWith("p", {logic})});
        EXPECT_EQ(Show(shown), results) << logic;
    }
}

TEST_F(PuzzleServiceTest, StoresEachSolutionAndDropsWhatAPuzzleNoLongerHas) {
    Download({PuzzleWith("p", {"a,b,c", "a,c"}), PuzzleWith("q", {"a,b"})});
    // A advances all three solutions (PPP); B then advances the first, fails the second and solves
    // the third (PFS).
    EXPECT_EQ(Show("AB"), "PPPPFS");
    // A failed and a solved solution are both stored with empty progress.
    EXPECT_THAT(Stored(), ElementsAre("p 0 a,b", "p 1 ", "q 0 "));

    // The changed puzzle moves to the end, and the one that the server no longer names stays.
    Download({PuzzleWith("p", {"a,b,c"})});
    cms.Answer("/puzzles", R"({"success":false})");
    Await(service->GetPuzzles());
    NewService();
    // The stored "a,b" survived the new download, the failed one and the restart, so C alone
    // solves "p"; "q" comes first and fails.
    EXPECT_EQ(Show("C"), "FS");
    EXPECT_THAT(Stored(), ElementsAre("p 0 ", "q 0 "));
}

TEST_F(PuzzleServiceTest, SurvivesDamagedFiles) {
    Download({PuzzleWith("p", {"a,b"})});
    // The text breaks off inside the second record; the service must then start with no progress
    // and keep working.
    WriteFileAtomically(client->ProjectFolderPath() + "puzzleState.json", R"([{"puzzleId":"p"},{"solu)");
    NewService();
    EXPECT_EQ(Show("AB"), "PS");
    WriteFileAtomically(client->ProjectFolderPath() + "puzzles.json", "{");
    NewService();
    // Without readable puzzles no solution can answer, and the state stored next is an empty list.
    EXPECT_EQ(Show("A"), "");
    EXPECT_THAT(Stored(), ElementsAre());
}

}  // namespace
}  // namespace quor::test
