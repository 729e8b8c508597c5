#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "behaviour/behaviour.h"
#include "behaviour/socket_declarations.h"
#include "platform/core/errors.h"

namespace quor::behaviour {

// Base of the modules that declare their sockets. Value functions derive from it directly.
class BaseBehaviour : public IBehaviour {
public:
    class ParamTypeMismatchException : public Error {
    public:
        ParamTypeMismatchException(const IBehaviour& module, std::string_view socket,
                                   std::string_view expected, std::string_view actual);
    };

    // Checks the inputs and connects them, checks the outputs and links them, then runs
    // CustomInitialization. The first error ends it.
    void Initialize(BehaviourRepository& repository) override;
    // Whoever overrides it calls it first.
    void CleanUp() override { stopped = true; }

    void Members(json::MemberTable& member) override;

    // Absent when the graph gave null. They do not change once the graph is read.
    std::optional<GraphVector<OutValue>> output{std::in_place};
    std::optional<GraphVector<InValue>> input{std::in_place};

protected:
    BaseBehaviour();

    // The module's own JSON members, such as `member("mode", mode)`.
    virtual void Options(json::MemberTable&) {}
    virtual void CustomInitialization(BehaviourRepository&) {}

    bool IsStopped() const { return stopped; }
    // The container of the module's asset pack. Throws NullReferenceError once that is destroyed.
    BehaviourContainer& Container() const;
    // Reports a problem in the application's log file, with the module's class and id.
    void LogErrorToFile(std::string_view message) const;

    InValue* FindInput(std::string_view id) final;
    OutValue* FindOutput(std::string_view id) final;
    void CopyFrom(const IBehaviour& original) override;
    void CopySockets(const BaseBehaviour& original);
    void SocketMembers(json::MemberTable& member);

private:
    friend InputDeclaration;
    friend OutputDeclaration;

    void InitializeInputs(BehaviourRepository& repository);
    void InitializeOutputs();

    // The declarations, chained in their order.
    InputDeclaration* firstInput = nullptr;
    OutputDeclaration* firstOutput = nullptr;
    bool stopped = false;
};

}  // namespace quor::behaviour
