/*
 * Registers the modules that open a dialog, add a short note, show a PDF or pass a link to the
 * device. Panels are made from named templates in the current engine's scene, while links go to
 * the device's UrlOpener. A missing link, or a document path that leads out of its folder, is
 * logged and opens nothing.
 */
#include <filesystem>

#include "behaviour/actions/actions.h"
#include "behaviour/module_family.h"
#include "behaviour/workflow_behaviour.h"
#include "display/media/media_templates.h"
#include "display/media/pdf_viewer.h"
#include "platform/core/log.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "ui/panels/note_stack.h"
#include "ui/panels/simple_dialog.h"

// The actions that turn to the user. What they open lies at the top of the scene and outlives the pack.
namespace quor::behaviour {
namespace {

// The template must carry a component of type View. The caller gets a reference only, as the
// object belongs to the scene.
template <class View>
View& Spawn(const std::string& templateName) {
    Engine& engine = Engine::Current();
    return Require(engine.resources.Instantiate(templateName, engine.scene()).GetComponent<View>());
}

// A graph that branches on the answer also lists the output triggers "onbuttona" and "onbuttonb".
class OpenDialog final : public Action {
    Task<> Perform() override {
        const auto heading = co_await title;
        const auto body = co_await message;
        const auto a = co_await buttonAText;
        const auto b = co_await buttonBText;
        // The text of the second button is passed on as pulled, so a missing one stays distinct
        // from an empty one. The other texts fall back to empty strings.
        co_await Spawn<SimpleDialog>(SimpleDialog::kTemplateName)
            .Open(heading.value_or(""), body.value_or(""), a.value_or(""), b, Answer("onbuttona"),
                  Answer("onbuttonb"));
    }

    SimpleDialog::Callback Answer(std::string_view trigger) {
        // The capture `graph` is never read. It shares ownership, so that `this` is still valid
        // when a button is pressed later, for as long as the dialog holds the callback. The
        // trigger is kept as a view, so callers must pass text that lasts, such as a literal.
        return [this, graph = weak_from_this().lock(), trigger] { return CallTrigger(trigger); };
    }

    In<std::string> title{this, "title"};
    In<std::string> message{this, "message"};
    In<std::string> buttonAText{this, "buttonatext"};
    In<std::string> buttonBText{this, "buttonbtext"};
};

class Note final : public Action {
    static constexpr float kSeconds = 3;

    Task<> Perform() override {
        const std::string text = (co_await message).value_or("");
        // One stack serves all notes: it is created for the first and found again for those that
        // follow.
        NoteStack* stack = Engine::Current().scene().FindObjectOfType<NoteStack>();
        if (!stack) stack = &Spawn<NoteStack>(NoteStack::kTemplateName);
        LogInfo("<color=green>note: {}</color>", text);
        stack->Add(text, kSeconds);
    }

    In<std::string> message{this, "message"};
};

// Judges the text of the path without touching the disk. After normalising, a relative path can
// have ".." only at its front, so the first part decides: "a/../b.pdf" becomes "b.pdf" and stays
// inside, "a/../../b.pdf" becomes "../b.pdf" and leaves. A file called "..b.pdf" stays, since the
// whole part is compared.
bool LeavesFolder(const std::string& name) {
    const auto path = std::filesystem::path(name.c_str()).lexically_normal();
    return path.is_absolute() || (!path.empty() && *path.begin() == "..");
}

class ShowPDF final : public Action {
    Task<> Perform() override {
        const std::string file = (co_await name).value_or("");
        if (LeavesFolder(file))
            co_return LogErrorToFile(fmt::format("The document \"{}\" is not inside the data folder", file));
        // Spawned only after the check, so a refused name leaves no empty viewer behind.
        Spawn<PdfViewer>(kPdfViewerTemplateName).LoadDocumentFromPersistentData("", file, "", 0);
        LogInfo("Showing {}", file);
    }

    In<std::string> name{this, "name"};
};

struct LinkKind {
    std::string_view name;
    std::string_view prefix;
    std::string_view missingMessage;
};

constexpr LinkKind kLinkKinds[] = {
    {"Actions.Email", "mailto:", "No email adress was provided"},
    {"Actions.OpenUrlAction", "", "No url adress was provided"},
    {"Actions.PhoneCall", "tel://", "No phonenumber was provided"},
};

class OpenLink : public Action {
protected:
    explicit OpenLink(const LinkKind& kind) : kind(kind) {}

private:
    Task<> Perform() override {
        const auto address = co_await value;
        // A missing input and an empty one are treated alike, so a bare prefix is never opened.
        if (!address || address->empty()) co_return LogErrorToFile(kind.missingMessage);
        Engine::Current().device.Get<UrlOpener>().Open(std::string(kind.prefix) + *address);
    }

    const LinkKind& kind;
    In<std::string> value{this, "value"};
};

}  // namespace

void RegisterPromptActions() {
    RegisterModule<OpenDialog>("Actions.OpenDialog");
    RegisterModule<Note>("Actions.Note");
    RegisterModule<ShowPDF>("Actions.ShowPDF");
    RegisterFamily<OpenLink, kLinkKinds>();
}

}  // namespace quor::behaviour
