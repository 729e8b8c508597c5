/*
 * Tracks how far the user has come in each puzzle solution, and keeps puzzles and progress on
 * disk. Init loads both lists, and GetPuzzles merges the server's puzzles into the held ones.
 * CheckContentEntry rebuilds each affected solution from its stored tokens, adds the entry's
 * token, lets Validate judge the sequence and hands the results to SaveSolutionStateList. Init
 * must run before the other two, since both reach the project folder through the handler it
 * stores.
 */
#include "features/puzzles/puzzle_service.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "config/quor_client_handler.h"
#include "features/project_file.h"
#include "model/requests.h"

namespace quor {
namespace {

ProjectFile<Puzzle> PuzzleFile(const QuorClientHandler& handler) {
    return {handler.ProjectFolderPath(), PuzzleService::OFFLINE_PUZZLE_FILE};
}

ProjectFile<SolutionStateData> StateFile(const QuorClientHandler& handler) {
    return {handler.ProjectFolderPath(), PuzzleService::OFFLINE_SOLUTION_STATE_FILE};
}

// Empty pieces are dropped; blanks belong to their token.
std::vector<std::string> Tokens(const std::string& joined) {
    std::vector<std::string> tokens;
    std::istringstream pieces(joined);
    for (std::string token; std::getline(pieces, token, ',');) {
        if (!token.empty()) tokens.push_back(token);
    }
    return tokens;
}

// A solution that has failed or is solved starts afresh.
SolvingStateEnum Validate(SolutionData& solution) {
    // Compares token by token. With a,b,c expected, a,b runs out first and is INPROGRESS; a,c
    // differs at the second token and is FAILED; a,b,c uses up the expected list and is SOLVED.
    const auto [expected, seen] = std::ranges::mismatch(solution.entryList, solution.stateList);
    const bool complete = expected == solution.entryList.end();
    if (!complete && seen == solution.stateList.end()) return SolvingStateEnum::INPROGRESS;
    // The token that broke the sequence goes too, so it does not count as the first step of the
    // next try.
    solution.stateList.clear();
    return complete && !solution.entryList.empty() ? SolvingStateEnum::SOLVED : SolvingStateEnum::FAILED;
}

}  // namespace

void SolutionStateData::Members(json::MemberTable& member) {
    member("puzzleId", puzzleId);
    member("solutionIndex", solutionIndex);
    member("solutionState", solutionState);
}

void PuzzleService::Init(QuorClientHandler& handler) {
    // The stored handler doubles as the mark that the files are loaded.
    if (quorClientHandler) return;
    quorClientHandler = handler;
    _puzzles = PuzzleFile(handler).Load();
    solutionStateDataList = StateFile(handler).Load();
}

// The pointer leads into _puzzles, so it must not be kept across GetPuzzles, which erases and
// appends.
const Puzzle* PuzzleService::FindPuzzle(const std::string& id) const {
    const auto puzzle = std::ranges::find(_puzzles, id, &Puzzle::_id);
    return puzzle == _puzzles.end() ? nullptr : &*puzzle;
}

Task<> PuzzleService::GetPuzzles() {
    const ProjectConfig& config = quorClientHandler->ProjectConfig();
    const auto response = co_await WebserviceUtil(config.host)
                              .SendRequest(GetPuzzlesRequest(config.projectId, config.projectAPIKey));
    // After a failure the held puzzles and their file stay as they were.
    if (!Succeeded(response)) co_return;
    for (const Puzzle& received : response->puzzles.value_or(std::vector<Puzzle>())) {
        std::erase_if(_puzzles, [&](const Puzzle& held) { return held._id == received._id; });
        _puzzles.push_back(received);
    }
    PuzzleFile(*quorClientHandler).Save(_puzzles);
}

PuzzleService::Results PuzzleService::CheckContentEntry(const std::string& contentEntryId) {
    Results results;
    for (const Puzzle& puzzle : _puzzles) {
        const auto piece = std::ranges::find(puzzle.contentEntries, contentEntryId, &ContentEntryPair::id);
        if (piece == puzzle.contentEntries.end()) continue;
        for (std::size_t index = 0; index < puzzle.solutions.size(); ++index) {
            SolutionData solution{puzzle._id, int(index), Tokens(puzzle.solutions[index].logic)};
            if (const SolutionStateData* stored = StoredState(solution))
                solution.stateList = Tokens(stored->solutionState);
            // The token is the pair's puzzleId; its id has merely matched the entry.
            solution.stateList.push_back(piece->puzzleId);
            const SolvingStateEnum state = Validate(solution);
            results.emplace_back(state, std::move(solution));
        }
    }
    SaveSolutionStateList(results);
    return results;
}

SolutionStateData* PuzzleService::StoredState(const SolutionData& solution) {
    const auto stored = std::ranges::find_if(solutionStateDataList, [&](const SolutionStateData& record) {
        return record.puzzleId == solution.puzzleId && record.solutionIndex == solution.solutionIndex;
    });
    return stored == solutionStateDataList.end() ? nullptr : &*stored;
}

void PuzzleService::SaveSolutionStateList(const Results& results) {
    // Drops progress whose puzzle is gone or whose index is out of range: with two solutions,
    // indexes 0 and 1 stay.
    std::erase_if(solutionStateDataList, [this](const SolutionStateData& record) {
        const Puzzle* puzzle = FindPuzzle(record.puzzleId);
        return !puzzle || record.solutionIndex < 0 || record.solutionIndex >= std::ssize(puzzle->solutions);
    });
    for (const auto& [state, solution] : results) {
        if (!StoredState(solution))
            solutionStateDataList.push_back({solution.puzzleId, solution.solutionIndex});
        // Looked up again because push_back may have moved the records. An empty list joins to an
        // empty text, which Tokens reads back as no tokens.
        StoredState(solution)->solutionState = fmt::format("{}", fmt::join(solution.stateList, ","));
    }
    StateFile(*quorClientHandler).Save(solutionStateDataList);
}

}  // namespace quor
