#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "util/json/forward.h"

// Accounts and their projects.
namespace quor {

enum class SystemRole { ADMIN, CUSTOMER, USER };
constexpr auto EnumNames(SystemRole) {
    return std::array{"ADMIN", "CUSTOMER", "USER"};
}

enum class ProjectPermission {
    UPDATE_PROJECT,
    CREATE_ROLE,
    UPDATE_ROLE,
    DELETE_ROLE,
    READ_ROLE,
    ADD_USER,
    REMOVE_USER,
    RECREATE_API_KEY,
    READ_CONTENT_ENTRY,
    CREATE_CONTENT_ENTRY,
    DELETE_CONTENT_ENTRY,
    UPDATE_CONTENT_ENTRY,
    CREATE_ASSET_PACK,
    DELETE_ASSET_PACK,
    UPDATE_ASSET_PACK,
    UPLOAD_ASSET,
    DELETE_ASSET,
    UPDATE_ASSET
};
constexpr auto EnumNames(ProjectPermission) {
    return std::array{"UPDATE_PROJECT",
                      "CREATE_ROLE",
                      "UPDATE_ROLE",
                      "DELETE_ROLE",
                      "READ_ROLE",
                      "ADD_USER",
                      "REMOVE_USER",
                      "RECREATE_API_KEY",
                      "READ_CONTENT_ENTRY",
                      "CREATE_CONTENT_ENTRY",
                      "DELETE_CONTENT_ENTRY",
                      "UPDATE_CONTENT_ENTRY",
                      "CREATE_ASSET_PACK",
                      "DELETE_ASSET_PACK",
                      "UPDATE_ASSET_PACK",
                      "UPLOAD_ASSET",
                      "DELETE_ASSET",
                      "UPDATE_ASSET"};
}

struct User {
    std::string _id;
    std::string email;
    std::string username;
    SystemRole role{};

    void Members(json::MemberTable& member);
};

struct ProjectUser : User {
    std::string projectRole;  // the id of one of the project's roles

    void Members(json::MemberTable& member);
};

struct ProjectUserRole {
    std::string id;
    std::string name;
    std::vector<ProjectPermission> permissions;

    void Members(json::MemberTable& member);
};

struct Project {
    // The name of the user's role in this project, or "unknown".
    std::string getUserRole(std::string_view userid) const;

    std::string _id;
    std::string name;
    std::string description;
    std::string apikey;
    std::string ownerRoleId;
    std::vector<ProjectUser> users;
    std::vector<ProjectUserRole> roles;

    void Members(json::MemberTable& member);
};

}  // namespace quor
