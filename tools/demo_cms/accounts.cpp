/*
 * Answers project listing, login and trial registration from two collections in memory: the
 * accounts by e-mail address and the authorization values handed out so far. Login and
 * registration both end in Admit, which records a new token, and GET /projects accepts only a
 * value recorded there. Refusals come back as replies with a status, while an empty optional means
 * that the request is not for this class.
 */
#include "demo_cms/accounts.h"

#include "config/project_config.h"
#include "demo_cms/json_edit.h"
#include "model/project.h"
#include "platform/core/errors.h"
#include "util/json/json_serializer.h"
#include "util/md5_tools.h"

namespace quor::demo_cms {
namespace {

std::string NewToken() {
    return MD5Tools::sha256_hash(ProjectConfig::Generate256BitsOfRandomEntropy());
}

}  // namespace

std::optional<Reply> Accounts::Answer(const ProjectSettings& project, const Request& request) {
    const std::string route = request.method + " " + request.target;
    if (route == "GET /projects") {
        if (!authorizations.contains(request.authorization)) return Reply::Failure(401, "Invalid token");
        return Reply::Success(
            "\"projects\":" +
            ArrayOf({ToJson(Project{project.id, project.name, project.description, project.apiKey})}));
    }
    const bool login = route == "POST /users/login";
    if (!login && route != "POST /users/register/trial") return std::nullopt;

    // Done on each login or registration and before either looks at the accounts, so the project's
    // own account follows the settings passed in, and registering its address meets the 409. The
    // settings hold the plain password, whereas the app sends a hash, so it is hashed here.
    if (!project.email.empty())
        accounts[project.email] = {project.username, MD5Tools::sha256_hash(project.password)};
    try {
        const Json given = Parse(request.body);
        const std::string email = TextOf(given, "email");
        const std::string passwordHash = TextOf(given, "password");
        if (login) return LogIn(email, passwordHash);
        return Register(project, email, {TextOf(given, "username"), passwordHash});
    } catch (const Error& error) {
        // Also catches an Error thrown inside LogIn or Register, since both are called within the
        // try block.
        return Reply::Failure(400, error.what());
    }
}

Reply Accounts::LogIn(const std::string& email, const std::string& passwordHash) {
    // The test with contains comes first because operator[] would add an empty account for an
    // unknown address.
    if (!accounts.contains(email) || accounts[email].passwordHash != passwordHash)
        return Reply::Failure(401, "Wrong e-mail address or password");
    return Reply::Success(Admit(email));
}

Reply Accounts::Register(const ProjectSettings& project, const std::string& email, Account account) {
    if (email.empty() || account.username.empty() || account.passwordHash.empty())
        return Reply::Failure(400, "Incomplete registration");
    // emplace leaves an existing account as it is and reports false, so registering twice cannot
    // replace a password.
    if (!accounts.emplace(email, std::move(account)).second) return Reply::Failure(409, "The account exists");
    return Reply::Success(fmt::format(R"({},"projectId":{},"projectAPIKey":{})", Admit(email),
                                      Quoted(project.id), Quoted(project.apiKey)));
}

// Needs an existing account under this address. The result has no braces around it, so Register
// can append its project members.
std::string Accounts::Admit(const std::string& email) {
    const std::string token = NewToken();
    // Stored with its prefix, so that Answer can look up the request's authorization value
    // unchanged.
    authorizations.insert("Bearer " + token);
    const User user{email, email, accounts[email].username, SystemRole::CUSTOMER};
    return fmt::format(R"("accesstoken":"{}","refreshtoken":"{}","user":{})", token, NewToken(),
                       ToJson(user));
}

}  // namespace quor::demo_cms
