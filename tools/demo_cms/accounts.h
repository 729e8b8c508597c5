#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "demo_cms/catalogue.h"
#include "demo_cms/exchange.h"

namespace quor::demo_cms {

// Login, trial registration and the list of projects. Every account owns the one project; trial
// accounts last until the CMS stops. One thread at a time.
class Accounts {
public:
    // Nothing for a request of another kind.
    std::optional<Reply> Answer(const ProjectSettings& project, const Request& request);

private:
    struct Account {
        std::string username;
        std::string passwordHash;  // as the app sends it
    };

    Reply LogIn(const std::string& email, const std::string& passwordHash);
    Reply Register(const ProjectSettings& project, const std::string& email, Account account);
    // The members of an answer that lets the account in.
    std::string Admit(const std::string& email);

    std::map<std::string, Account> accounts;
    std::set<std::string> authorizations;
};

}  // namespace quor::demo_cms
