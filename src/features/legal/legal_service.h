#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/feature_records.h"
#include "platform/core/task.h"
#include "platform/engine/object.h"

namespace quor {

class QuorClientHandler;

// Fetches the project's legal notes, one for each language, and keeps a copy. Hold it by shared_ptr.
class LegalService : public std::enable_shared_from_this<LegalService> {
public:
    static constexpr const char* OFFLINE_LEGALNOTE_FILE = "legalNote.json";

    explicit LegalService(QuorClientHandler& quorClientHandler);
    LegalService(const LegalService&) = delete;
    ~LegalService();

    // The one made last, while it lives; else null.
    static LegalService* Instance();

    // The server's notes. A failure gives the app's own texts, as one note without a language, while
    // no notes are held, and otherwise the stored copy.
    Task<std::vector<LegalNote>> GetLegalNotes();
    // Fetches them, and picks as NoteFor does.
    Task<std::optional<LegalNote>> CheckLegalNote(std::string language);
    // The first note in that language, else the first of all.
    static std::optional<LegalNote> NoteFor(const std::vector<LegalNote>& notes, const std::string& language);

private:
    Handle<QuorClientHandler> quorClientHandler;
    std::vector<LegalNote> legalNotes;
};

}  // namespace quor
