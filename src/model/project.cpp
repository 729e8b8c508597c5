#include "model/project.h"

#include <algorithm>

#include "util/json/convert.h"

namespace quor {

void User::Members(json::MemberTable& member) {
    member("_id", _id);
    member("email", email);
    member("username", username);
    member("role", role);
}

void ProjectUser::Members(json::MemberTable& member) {
    User::Members(member);
    member("projectRole", projectRole);
}

void ProjectUserRole::Members(json::MemberTable& member) {
    member("id", id);
    member("name", name);
    member.Array("permissions", permissions);
}

void Project::Members(json::MemberTable& member) {
    member("_id", _id);
    member("name", name);
    member("description", description);
    member("apikey", apikey);
    member("ownerRoleId", ownerRoleId);
    member.Array("users", users);
    member.Array("roles", roles);
}

std::string Project::getUserRole(std::string_view userid) const {
    const auto user = std::ranges::find(users, userid, &ProjectUser::_id);
    if (user == users.end()) return "unknown";
    const auto role = std::ranges::find(roles, user->projectRole, &ProjectUserRole::id);
    return role == roles.end() ? "unknown" : role->name;
}

}  // namespace quor
