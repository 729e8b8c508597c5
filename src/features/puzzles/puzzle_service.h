#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/feature_records.h"
#include "platform/engine/component.h"

namespace quor {

class QuorClientHandler;

enum class SolvingStateEnum { NONE, FAILED, INPROGRESS, SOLVED };

// One solution of a puzzle during one check.
struct SolutionData {
    std::string puzzleId;
    int solutionIndex = -1;
    std::vector<std::string> entryList;  // the expected tokens
    std::vector<std::string> stateList;  // those seen since it last failed or was solved
};

// The same as it is stored.
struct SolutionStateData {
    std::string puzzleId;
    int solutionIndex = -1;
    std::string solutionState;  // the seen tokens, joined by commas

    void Members(json::MemberTable& member);
};

// The project's puzzles and the user's progress in them, both kept in the project folder. An entry
// that is a piece of a puzzle contributes a token; a solution is a sequence of tokens.
class PuzzleService final : public Component {
public:
    using Results = std::vector<std::pair<SolvingStateEnum, SolutionData>>;

    static constexpr const char* OFFLINE_PUZZLE_FILE = "puzzles.json";
    static constexpr const char* OFFLINE_SOLUTION_STATE_FILE = "puzzleState.json";

    // Once: loads both files.
    void Init(QuorClientHandler& handler);

    const std::vector<Puzzle>& Puzzles() const { return _puzzles; }
    // Null when none has that id.
    const Puzzle* FindPuzzle(const std::string& id) const;
    // Adds the server's puzzles to the held ones, in place of those with the same id.
    Task<> GetPuzzles();

    // The entry has been shown: advances and stores every solution of every puzzle that holds it.
    Results CheckContentEntry(const std::string& contentEntryId);

private:
    SolutionStateData* StoredState(const SolutionData& solution);
    void SaveSolutionStateList(const Results& results);

    Handle<QuorClientHandler> quorClientHandler;
    std::vector<Puzzle> _puzzles;
    std::vector<SolutionStateData> solutionStateDataList;
};

}  // namespace quor
