/*
 * Matches the sockets that a module declares with those its graph supplies. Each declaration
 * chains itself to its module and adds a default socket; reading JSON or copying may then replace
 * the lists. Initialize therefore counts the sockets anew, finds each by id and checks it, and
 * only then connects an input or links an output's getter. Copying a module is done here too,
 * directly for the sockets and through JSON for the options.
 */
#include "behaviour/base_behaviour.h"

#include <fmt/core.h>

#include "behaviour/behaviour_container.h"
#include "behaviour/behaviour_repository.h"
#include "behaviour/graph_log.h"
#include "behaviour/socket_json.h"
#include "platform/core/guid.h"

namespace quor::behaviour {
namespace {

// How the two sides are named in messages.
struct Side {
    std::string_view title, name;
};
constexpr Side kInput{"Input", "input"};
constexpr Side kOutput{"Output", "output"};

// Equal counts, together with the later lookup of each declared id, also rule out undeclared
// sockets, as long as the declared ids differ. With 2 declared and 3 found it throws before any
// socket is looked up.
void CheckCount(const IBehaviour& module, Side side, std::size_t declared, std::size_t found) {
    if (declared == found) return;
    throw Error(fmt::format("{} size mismatch. Module {} with id {} expected {} {} parametres but has {}",
                            side.title, module.ClassName(), module.UniqueID(), declared, side.name, found));
}

// Tests in an order that lets each step rely on the one before: the socket exists, its type is the
// declared one, and it is a reference if one is declared.
template <class Socket>
Socket& Checked(const IBehaviour& module, Side side, const ConnectionDefinition& declared, Socket* socket) {
    using Mismatch = BaseBehaviour::ParamTypeMismatchException;
    if (!socket) {
        throw Error(fmt::format("Expected a {} socket with name {} and type {}. But was not found!",
                                side.name, declared.id, NameOf(declared.type)));
    }
    if (socket->valueType != declared.type)
        throw Mismatch(module, declared.id, NameOf(declared.type), NameOf(socket->valueType));
    // This goes one way only: a reference socket is accepted where a plain value is declared.
    if (declared.byReference && !socket->byReference)
        throw Mismatch(module, declared.id, "ByReference", "ByValue");
    return *socket;
}

}  // namespace

InputDeclaration::InputDeclaration(BaseBehaviour* owner, const ConnectionDefinition& definition)
    : definition(definition), module(*owner) {
    // Starts at the address of the module's own field, so an empty chain needs no special case.
    // Appending at the tail keeps the order of declaration. The chain holds bare addresses, so a
    // declaration must not move afterwards.
    InputDeclaration** last = &module.firstInput;
    while (*last) last = &(*last)->next;
    *last = this;
    module.input->reserve(2);
    module.input->emplace_back(SocketId(definition.id), definition.type, Value::ZeroOf(definition.type),
                               definition.byReference);
}

// Finds the socket by id and remembers it in the same pointer that InitializeInputs sets. A
// missing socket throws, as does a by-value one where a reference is declared; the type is not
// compared here.
InValue& InputDeclaration::Bind() const {
    socket = definition.byReference ? &module.GetInputReference(definition.id)
                                    : &module.GetInputValue(definition.id);
    return *socket;
}

OutputDeclaration::OutputDeclaration(BaseBehaviour* module, const ConnectionDefinition& definition,
                                     Getter getter)
    : definition(definition), getter(getter) {
    OutputDeclaration** last = &module->firstOutput;
    while (*last) last = &(*last)->next;
    *last = this;
    module->output->emplace_back(SocketId(definition.id), definition.type, definition.byReference);
}

BaseBehaviour::ParamTypeMismatchException::ParamTypeMismatchException(const IBehaviour& module,
                                                                      std::string_view socket,
                                                                      std::string_view expected,
                                                                      std::string_view actual)
    : Error(fmt::format(
          "Param type mismatch. Module {} with id {} on socket {} expected type {} but has type {}",
          module.ClassName(), module.UniqueID(), socket, expected, actual)) {}

BaseBehaviour::BaseBehaviour() {
    // An id to start with; reading the module's JSON or cloning it writes over this one.
    uniqueID = NewGuid();
}

// A list that is null is passed over whole, including its count check. CustomInitialization comes
// last, so it finds the inputs connected and the outputs linked.
void BaseBehaviour::Initialize(BehaviourRepository& repository) {
    if (input) InitializeInputs(repository);
    if (output) InitializeOutputs();
    CustomInitialization(repository);
}

void BaseBehaviour::InitializeInputs(BehaviourRepository& repository) {
    std::size_t count = 0;
    for (const auto* declared = firstInput; declared; declared = declared->next) ++count;
    CheckCount(*this, kInput, count, input->size());
    for (auto* declared = firstInput; declared; declared = declared->next) {
        // The pointer leads into the input list itself, so nothing may be added to that list from
        // here on.
        declared->socket = &Checked(*this, kInput, declared->definition, FindInput(declared->definition.id));
        declared->socket->InitializeConnection(repository);
    }
}

void BaseBehaviour::InitializeOutputs() {
    std::size_t count = 0;
    for (const auto* declared = firstOutput; declared; declared = declared->next) ++count;
    CheckCount(*this, kOutput, count, output->size());
    for (auto* declared = firstOutput; declared; declared = declared->next) {
        OutValue& socket = Checked(*this, kOutput, declared->definition, FindOutput(declared->definition.id));
        // Takes the getter out of the declaration and leaves an empty one, so a second run would
        // not link it again.
        if (declared->getter) socket.LinkGetter(std::exchange(declared->getter, {}));
    }
}

// The cast from const void holds because the graph pointer is made from a shared_ptr to a
// BehaviourRepository. For a module in a sub-graph it is the outermost repository, whose container
// the sub-graph shares.
BehaviourContainer& BaseBehaviour::Container() const {
    return *Require(std::static_pointer_cast<const BehaviourRepository>(weak_from_this().lock())).Container();
}

void BaseBehaviour::LogErrorToFile(std::string_view message) const {
    ReportFailure(
        fmt::format("Behavior of type {} with id {} failed with msg:\n{}", ClassName(), uniqueID, message));
}

InValue* BaseBehaviour::FindInput(std::string_view id) {
    return input ? FindById(*input, &InValue::inputID, id) : nullptr;
}

OutValue* BaseBehaviour::FindOutput(std::string_view id) {
    return output ? FindById(*output, &OutValue::outputID, id) : nullptr;
}

void BaseBehaviour::Members(json::MemberTable& member) {
    Options(member);
    SocketMembers(member);
}

void BaseBehaviour::SocketMembers(json::MemberTable& member) {
    member("uniqueID", uniqueID);
    member("output", output);
    member("input", input);
}

// Replaces the sockets that the declarations added during construction. Pointers into the old
// lists become invalid, so this has to come before Initialize, which takes new ones.
void BaseBehaviour::CopySockets(const BaseBehaviour& original) {
    output = original.output;
    input = original.input;
    if (!input) return;
    for (InValue& socket : *input) socket.defaultValue = socket.defaultValue.FreshCopy();
}

// The few options go through JSON, which spares every module a function that copies them.
void BaseBehaviour::CopyFrom(const IBehaviour& module) {
    // Holds because Clone makes the copy from the typeid of the original.
    const auto& original = static_cast<const BaseBehaviour&>(module);
    CopySockets(original);

    json::Writer writer;
    json::MemberTable written(writer);
    writer.BeginObject();
    // Options serves reading and writing alike and so takes its members as mutable; here they are
    // only written out.
    const_cast<BaseBehaviour&>(original).Options(written);
    writer.EndObject();
    const std::string options = writer.Take();
    // A module that adds no options wrote an empty object and is spared the parsing.
    if (options == "{}") return;

    const json::Document document(options);
    json::Reader reader(document);
    json::MemberTable read(reader, document.Root());
    Options(read);
}

}  // namespace quor::behaviour
